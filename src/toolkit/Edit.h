#pragma once

#include "toolkit/CustomEdit.h"

/// A field for one line of text.
class TEdit : public TCustomEdit {
public:
    std::string Text() const;
    void SetText(const std::string& text);

    void DefineProperties(TFiler& filer) override;

protected:
    void CreateParams(TCreateParams& params) const override;
    void WindowCreated() override;
    void WindowDestroying() override;
    /// Adds Ctrl+A, which Windows' own field knows only in a host that has asked for the newer controls.
    void KeyPress(char& key) override;
    HBRUSH ControlColors(HDC dc) override;
    void CMColorChanged() override;

private:
    std::string savedText_; ///< The text while there is no window.
    TUniqueBrush brush_;
};
