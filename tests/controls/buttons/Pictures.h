#pragma once

// Small pictures as text: one letter for each pixel, and "/" between the rows.

#include "bitmaps/DIBmp.h"
#include "controls/BtnFrames.h"
#include "support/AllTools.h"
#include "toolkit/DeviceContext.h"
#include "toolkit/WinControl.h"

#include <map>
#include <ostream>
#include <string>

using TLegend = std::map<TColor, char>;

constexpr TColor Grey(int level) {
    return level * 0x010101;
}

/// A colour that the legend lacks reads as "?".
inline std::string ReadPicture(HDC dc, const TRect& rect, const TLegend& legend) {
    std::string picture;
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        if (y > rect.Top)
            picture += '/';
        for (int x = rect.Left; x < rect.Right; ++x) {
            const auto entry = legend.find(GetPixel(dc, x, y));
            picture += entry == legend.end() ? '?' : entry->second;
        }
    }
    return picture;
}

/// A 24-bit bitmap of one colour to draw on.
struct TSheet : TDIB {
    TSheet(int width, int height, TColor color = clWhite) : TDIB(width, height, 24) {
        FillRectFast(GetMemoryDC(), Bounds(), color);
    }

    TRect Bounds() const { return {0, 0, GetWidth(), GetHeight()}; }
    TColor At(int x, int y) const { return GetPixel(GetMemoryDC(), x, y); }
};

/// The smallest rectangle round the pixels of `within` that pass a test; all zero if none does.
inline TRect Extent(HDC dc, const TRect& within, auto test) {
    TRect found = {within.Right, within.Bottom, within.Left, within.Top};
    for (int y = within.Top; y < within.Bottom; ++y)
        for (int x = within.Left; x < within.Right; ++x)
            if (test(GetPixel(dc, x, y)))
                found = {IntMin(found.Left, x), IntMin(found.Top, y), IntMax(found.Right, x + 1),
                         IntMax(found.Bottom, y + 1)};
    return RectIsEmpty(found) ? TRect{} : found;
}

/// What a control shows on the screen, once all that is waiting has been painted.
struct TSnapshot : TSheet {
    explicit TSnapshot(TControl& control) : TSheet(control.Width(), control.Height()) {
        const HWND parent = control.Parent()->Handle();
        RedrawWindow(parent, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const bool windowed = control.WindowControl() == &control;
        const TWindowDC dc(control.WindowControl()->Handle(),
                           windowed ? TWindowDC::WholeWindow : TWindowDC::ClientArea);
        const TPoint corner = windowed ? TPoint{} : control.BoundsRect().TopLeft();
        BitBlt(GetMemoryDC(), 0, 0, GetWidth(), GetHeight(), dc, corner.X, corner.Y, SRCCOPY);
    }

    std::string Picture(const TLegend& legend) const { return ReadPicture(GetMemoryDC(), Bounds(), legend); }
    TRect ExtentOf(TColor color) const {
        return Extent(GetMemoryDC(), Bounds(), [=](TColor pixel) { return pixel == color; });
    }
    TRect ExtentOfAllBut(TColor color) const {
        return Extent(GetMemoryDC(), Bounds(), [=](TColor pixel) { return pixel != color; });
    }
};

/// An 8-bit strip, in which cell n is filled with palette index n + 1.
struct TStrip : TDIBmp {
    TStrip(TPoint cellSize, std::initializer_list<TColor> cells)
        : TDIBmp(cellSize.X * static_cast<int>(cells.size()), cellSize.Y, 8) {
        TColorTable table{};
        int count = 0;
        for (const TColor color : cells)
            table[++count] = {GetBValue(color), GetGValue(color), GetRValue(color), 0};
        SetColorTable(table);
        SetILCount(count);
        for (int y = 0; y < GetHeight(); ++y)
            for (int x = 0; x < GetWidth(); ++x)
                *PixelAddr8(Pixels(), x, y) = static_cast<std::uint8_t>(x / cellSize.X + 1);
    }
};

/// A bitmap font, whose text has exactly its colour.
inline TFont CrispFont(TColor color) {
    TFont font;
    font.Name = "MS Sans Serif";
    font.Color = color;
    return font;
}

inline void PrintTo(const TRect& rect, std::ostream* out) {
    *out << '(' << rect.Left << ", " << rect.Top << ", " << rect.Right << ", " << rect.Bottom << ')';
}
