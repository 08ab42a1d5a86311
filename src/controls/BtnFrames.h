#pragma once

// Stateless painters for frames, borders, fills and arrows. They run on every tick of a fade, so they fill with an
// empty opaque text, which needs no GDI object. All of them change the device context's background colour, and those
// that take a canvas may change its pen and brush colours.

#include "runtime/Set.h"
#include "support/ColorTools.h"
#include "toolkit/Canvas.h"

#include <cstdint>

enum TBtnFrameStyle : std::uint8_t {
    FS_Bitmap,
    FS_Transparent,
    FS_Tav3D,
    FS_Tav3D2,
    FS_TavFlat,
    FS_TavFlat2,
    FS_TavGradient,
    FS_Raised,
    FS_Engraved,
    FS_Plain,
    FS_FlatBorder,
    FS_Glass,
    FS_Glass2,
};

constexpr const char* EnumNames(TBtnFrameStyle) {
    return "FS_Bitmap FS_Transparent FS_Tav3D FS_Tav3D2 FS_TavFlat FS_TavFlat2 FS_TavGradient FS_Raised FS_Engraved "
           "FS_Plain FS_FlatBorder FS_Glass FS_Glass2";
}

enum TQuickBorderStyle : std::uint8_t { bsNone, bsBlack, bsSingle, bsDouble, bsFlatSingle, bsFlatDouble };

constexpr const char* EnumNames(TQuickBorderStyle) {
    return "bsNone bsBlack bsSingle bsDouble bsFlatSingle bsFlatDouble";
}

/// The pixels that a border takes from each side.
constexpr int BorderWidth(TQuickBorderStyle style) {
    return style == bsNone ? 0 : style == bsDouble || style == bsFlatDouble ? 2 : 1;
}

/// The amount by which the controls' bevel colours differ from their face.
inline constexpr int DefaultBevelDepth = 86;

/// Where the tip points.
enum TTriangleDirection : std::uint8_t { tdLeft, tdRight, tdUp, tdDown };

enum TTriangleOption { toNarrowBase }; ///< The last strip is no wider than the one before it.
using TTriangleOptions = TSet<TTriangleOption>;

/// Paints a button's frame and face: pressed in state 1, normal in any other. `FS_Bitmap` and `FS_Transparent` draw
/// nothing.
void DrawBtnFrame(TBtnFrameStyle style, TCanvas& canvas, const TRect& rect, const TShade& shade, int state);

/// Paints the outermost `BorderWidth` pixels of the rectangle.
void DrawQuickBorder(TQuickBorderStyle style, TCanvas& canvas, const TRect& rect, const TShade& shade);

/// A frame of one pixel. The two corners where the colours meet take `bottomRight`.
void Frame3D(HDC dc, const TRect& rect, TColor topLeft, TColor bottomRight);
void Frame3D(TCanvas& canvas, const TRect& rect, TColor topLeft, TColor bottomRight);

void FrameAndFill(HDC dc, const TRect& rect, TColor frameColor, TColor fillColor);
void FrameAndFill(TCanvas& canvas, const TRect& rect, TColor frameColor, TColor fillColor);

/// Without a colour, fills with the background colour. A rectangle with crossed edges is empty.
void FillRectFast(HDC dc, const TRect& rect, TColor color);
void FillRectFast(HDC dc, const TRect& rect);

/// Draws nothing in a rectangle of fewer than two rows.
void GradientFill(TCanvas& canvas, const TRect& rect, TColor bottomColor, TColor topColor);

/// A filled triangle round (x, y) whose base is `size` pixels wide. A negative colour stands for the background colour.
void DrawTriangle(HDC dc, int x, int y, int size, TTriangleDirection direction, std::int32_t color,
                  TTriangleOptions options = {});

/// The two colours of text that is embossed in a face of the given colour.
TBevelColors EmbossColors(TColor face);

/// Draws the text in the dark colour over a light copy that lies a pixel lower and to the right. Takes DT_ flags, and
/// changes the colour of the canvas's font.
void DrawEmbossedText(TCanvas& canvas, const TRect& rect, std::string_view text, UINT flags, TColor face);

/// The rectangle that a border runs round on the device context of the whole window.
TRect WindowOutline(HWND window);
