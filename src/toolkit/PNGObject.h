#pragma once

#include "toolkit/Graphic.h"

#include <vector>

/// Numbered as in the file.
enum TPNGColorType : std::uint8_t {
    pctGrey = 0,
    pctTrueColor = 2,
    pctPalette = 3,
    pctGreyAlpha = 4,
    pctTrueColorAlpha = 6,
};

/// A PNG picture, decoded by the Windows Imaging Component.
class TPNGObject : public TGraphic {
public:
    int GetWidth() const override { return width_; }
    int GetHeight() const override { return height_; }
    /// The file's bits per channel, or per index.
    int BitDepth() const { return bitDepth_; }
    TPNGColorType ColorType() const { return colorType_; }

    /// Top row first, without padding, whatever the file's kind. The fourth byte is alpha, not premultiplied.
    std::span<const RGBQUAD> Pixels() const { return pixels_; }

    /// Reads to the end of the stream. It works however the thread has initialised COM, if at all, and leaves that
    /// as it was. Throws `EInvalidGraphic`, and then keeps the old picture.
    void LoadFromStream(TStream& stream) override;

    /// Blends the picture over what is there.
    void Draw(TCanvas& canvas, const TRect& rect) const override;

private:
    int width_ = 0;
    int height_ = 0;
    int bitDepth_ = 0;
    TPNGColorType colorType_ = pctGrey;
    std::vector<RGBQUAD> pixels_;
};
