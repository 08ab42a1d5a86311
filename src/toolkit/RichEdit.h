#pragma once

#include "runtime/Streams.h"
#include "toolkit/CustomEdit.h"

/// A page of formatted text.
class TRichEdit : public TCustomEdit {
public:
    /// Replaces the content with the rest of the stream: Rich Text Format, or else plain text.
    /// Makes the window. Throws `EStreamError` if rich text cannot be understood.
    void LoadFromStream(TStream& stream);
    void LoadFromFile(const std::string& fileName);

    /// Writes the content in Rich Text Format. Makes no window if the content has been saved from an earlier one.
    void SaveToStream(TStream& stream);

protected:
    void CreateParams(TCreateParams& params) const override;
    void WindowCreated() override;
    void WindowDestroying() override;
    void CMColorChanged() override;
    void CMFontChanged() override;

private:
    bool StreamIn(std::span<const std::uint8_t> content);
    std::vector<std::uint8_t> StreamOut();
    void ApplyBackground();
    void ApplyTextColor(WPARAM scope);

    std::vector<std::uint8_t> savedContent_; ///< The rich text while there is no window.
};
