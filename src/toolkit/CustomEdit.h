#pragma once

#include "toolkit/BorderStyle.h"
#include "toolkit/WinControl.h"

/// What the plain and the rich edit field share. Their content has no length limit and outlives their window.
class TCustomEdit : public TWinControl {
public:
    TBorderStyle BorderStyle = TBorderStyle::bsSingle; ///< Applies when the window is made.

    void DefineProperties(TFiler& filer) override;

protected:
    TCustomEdit();

    void CreateParams(TCreateParams& params) const override;
    void WindowCreated() override;
    void CMFontChanged() override;

private:
    void ApplyFont();

    TFont windowFont_; ///< Keeps alive the GDI font that the window has been given.
};
