#include "toolkit/Bitmap.h"

#include "toolkit/Canvas.h"
#include "toolkit/DeviceContext.h"

#include <array>

namespace {

constexpr UINT MaxEntries = 256;

/// A LOGPALETTE with room for every entry.
struct TLogicalPalette {
    WORD Version = 0x300;
    WORD Count = 0;
    std::array<PALETTEENTRY, MaxEntries> Entries{};
};

} // namespace

TUniquePalette MakePalette(std::span<const RGBQUAD> colors) {
    TLogicalPalette logical;
    for (const RGBQUAD color : colors)
        logical.Entries[logical.Count++] = {color.rgbRed, color.rgbGreen, color.rgbBlue, 0};
    return TUniquePalette(colors.empty() ? nullptr : CreatePalette(reinterpret_cast<const LOGPALETTE*>(&logical)));
}

TBitmap::TBitmap(TUniqueBitmap handle) : handle_(std::move(handle)) {
    const TUniqueDC dc(CreateCompatibleDC(nullptr));
    const TSelectedObject selected(dc.get(), Handle());
    std::array<RGBQUAD, MaxEntries> colors{};
    const UINT count = GetDIBColorTable(dc.get(), 0, MaxEntries, colors.data());
    palette_ = MakePalette(std::span(colors).first(count));
}

DIBSECTION TBitmap::Description() const {
    DIBSECTION description{};
    GetObjectA(Handle(), sizeof description, &description);
    return description;
}

void TBitmap::SetPalette(HPALETTE value) {
    if (value != palette_.get())
        palette_.reset(value);
    PaletteModified = true;
    Changed();
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) const {
    if (GetEmpty())
        return;
    const TSavedDC dc(canvas.Handle());
    const TUniqueDC source(CreateCompatibleDC(nullptr));
    const TSelectedObject selected(source.get(), Handle());
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), source.get(), 0, 0, GetWidth(), GetHeight(),
               canvas.CopyMode);
}
