#pragma once

#include "toolkit/Graphic.h"

/// Owns a GDI bitmap of any kind, and the palette that goes with it.
class TBitmap : public TGraphic {
public:
    TBitmap() = default;
    /// The bitmap must not be selected into a device context. A DIB section with a colour table brings its palette.
    explicit TBitmap(TUniqueBitmap handle);

    HBITMAP Handle() const { return handle_.get(); }
    /// What GDI says of the bitmap. Unless it is a DIB section, all but `dsBm` is zero.
    DIBSECTION Description() const;

    int GetWidth() const override { return Description().dsBm.bmWidth; }
    int GetHeight() const override { return Description().dsBm.bmHeight; }
    HPALETTE GetPalette() const override { return palette_.get(); }
    void SetPalette(HPALETTE value) override;

    void Draw(TCanvas& canvas, const TRect& rect) const override;

private:
    TUniqueBitmap handle_;
    TUniquePalette palette_;
};

/// A palette of at most 256 colours. Null if there are none, or if GDI has no room.
TUniquePalette MakePalette(std::span<const RGBQUAD> colors);
