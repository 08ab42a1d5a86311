/*
 * Paints button frames and faces, borders, small triangles and embossed text. `DrawBtnFrame` picks
 * a painter from a table by style and state, and the painters put their looks together from shared
 * helpers for edges, bevels and fills. Many solid areas go through `FillRectFast`, which uses the
 * background colour of the device context, so a fill that names no colour repeats the one set
 * last. The right and bottom sides of a rectangle lie just outside it, as in GDI.
 */
#include "controls/BtnFrames.h"

#include "runtime/Rounding.h"
#include "support/AllTools.h"
#include "support/Curves.h"

#include <array>

namespace {

constexpr TRect Inset(TRect rect, int pixels = 1) {
    InflateRectBy(rect, -pixels, -pixels);
    return rect;
}

// What remains of a rectangle beside the row and column that `TopLeftEdges` paints.
constexpr TRect InsetTopLeft(const TRect& rect) {
    return {rect.Left + 1, rect.Top + 1, rect.Right, rect.Bottom};
}

// The counterpart for `BottomRightEdges`.
constexpr TRect InsetBottomRight(const TRect& rect) {
    return {rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1};
}

constexpr TRect Row(const TRect& rect, int y) {
    return {rect.Left, y, rect.Right, y + 1};
}

constexpr TRect Column(const TRect& rect, int x) {
    return {x, rect.Top, x + 1, rect.Bottom};
}

constexpr TPoint LastPixel(const TRect& rect) {
    return {rect.Right - 1, rect.Bottom - 1};
}

// `SetPixelV` does not report the colour it painted, which no caller here needs.
void PutPixel(HDC dc, TPoint at, TColor color) {
    SetPixelV(dc, at.X, at.Y, color);
}

// The second fill relies on the background colour that the first has set. That happens even if the
// row turns out empty.
void TopLeftEdges(HDC dc, const TRect& rect, TColor color) {
    FillRectFast(dc, Row(rect, rect.Top), color);
    FillRectFast(dc, Column(rect, rect.Left));
}

void BottomRightEdges(HDC dc, const TRect& rect, TColor color) {
    FillRectFast(dc, Row(rect, rect.Bottom - 1), color);
    FillRectFast(dc, Column(rect, rect.Right - 1));
}

void FrameWithBrush(HDC dc, const TRect& rect, HBRUSH brush) {
    const RECT edges = ToWin32(rect);
    FrameRect(dc, &edges, brush);
}

void BlackFrame(HDC dc, const TRect& rect) {
    // A stock brush belongs to the system and needs no deletion.
    FrameWithBrush(dc, rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void BlackFrame(TCanvas& canvas, const TRect& rect) {
    canvas.Brush.Color = clBlack;
    canvas.FrameRect(rect);
}

void BrushFill(TCanvas& canvas, const TRect& rect, TColor color) {
    canvas.Brush.Color = color;
    canvas.FillRect(rect);
}

/// The shadow that its frame casts on a pressed face.
void PenShadow(TCanvas& canvas, const TRect& face, TColor color) {
    canvas.Pen.Color = color;
    canvas.MoveTo({face.Left, face.Bottom - 1});
    canvas.LineTo(face.TopLeft());
    // A GDI line leaves out its end point, so aiming at `Right` still colours the last column of
    // the face.
    canvas.LineTo({face.Right, face.Top});
}

/// Two colours that melt into each other between 35 % and 60 % of `height`, measured from row `top`.
void TwoToneFill(HDC dc, const TRect& rect, int top, int height, TColor upper, TColor lower) {
    // With `top` 0 and `height` 20, these are rows 7 and 12. Rows 0 to 7 get the upper colour,
    // those from 12 on the lower one, and rows 8 to 11 blend with weights 205, 154, 102 and 51.
    const int lastUpper = top + RoundToInt(height * 35.0L / 100);
    const int firstLower = top + RoundToInt(height * 60.0L / 100);
    // `lastUpper` is itself an upper row, hence the + 1. The limit keeps the fill from running
    // below a rectangle that ends earlier.
    FillRectFast(dc, {rect.Left, rect.Top, rect.Right, IntMin(lastUpper + 1, rect.Bottom)}, upper);
    FillRectFast(dc, {rect.Left, firstLower, rect.Right, rect.Bottom}, lower);
    for (int y = lastUpper + 1; y < firstLower; ++y) {
        const int weight = RoundToInt((firstLower - y) * 256.0L / (firstLower - lastUpper));
        FillRectFast(dc, Row(rect, y), BlendColors(upper, lower, weight));
    }
}

void TwoToneFace(HDC dc, const TRect& face, TColor color) {
    TwoToneFill(dc, face, face.Top, face.Height(), ShiftColor(color, 6), ShiftColor(color, -4));
}

/// A raised frame with a softer, sunken one inside it.
void DoubleBevel(HDC dc, const TRect& rect, const TShade& shade) {
    Frame3D(dc, rect, shade.Light, shade.Dark);
    Frame3D(dc, Inset(rect), ShadeColor(shade, -0.3f), ShadeColor(shade, 0.25f));
}

// The two glints replace corner pixels of the bevels, the outer one's top left and the inner one's
// bottom right, so they must follow `DoubleBevel`.
void GlintingFace(HDC dc, const TRect& rect, const TShade& shade, float lowerGlint) {
    DoubleBevel(dc, rect, shade);
    PutPixel(dc, rect.TopLeft(), ShadeColor(shade, 1.75f));
    FillRectFast(dc, Inset(rect, 2), shade.Color);
    PutPixel(dc, LastPixel(Inset(rect)), ShadeColor(shade, lowerGlint));
}

// The black edges take the last column and row. The face gets a rectangle one pixel smaller both
// ways and leaves them uncovered.
void Tav3D(TCanvas& canvas, const TRect& rect, const TShade& shade) {
    BottomRightEdges(canvas.Handle(), rect, clBlack);
    GlintingFace(canvas.Handle(), InsetBottomRight(rect), shade, 0.5f);
}

void Tav3DPressed(TCanvas& canvas, const TRect& rect, const TShade& shade) {
    FrameAndFill(canvas, rect, clBlack, shade.Color);
    // These edges lie inside the area just filled, so they have to come after it.
    TopLeftEdges(canvas.Handle(), Inset(rect), shade.Dark);
}

void Tav3D2Pressed(TCanvas& canvas, const TRect& rect, const TShade& shade) {
    Frame3D(canvas, rect, shade.Dark, clBlack);
    FillRectFast(canvas.Handle(), Inset(rect), shade.Color);
}

void TavFlat(TCanvas& canvas, const TRect& rect, const TShade& shade) {
    GlintingFace(canvas.Handle(), rect, shade, 0.55f);
}

void TavFlatPressed(TCanvas& canvas, const TRect& rect, const TShade& shade) {
    TopLeftEdges(canvas.Handle(), rect, clBlack);
    FrameAndFill(canvas, InsetTopLeft(rect), shade.Dark, shade.Color);
}

void TavFlat2(TCanvas& canvas, const TRect& rect, const TShade& shade) {
    HDC dc = canvas.Handle();
    Frame3D(dc, rect, shade.Light, shade.Dark);
    PutPixel(dc, rect.TopLeft(), ShadeColor(shade, 1.75f));
    BottomRightEdges(dc, Inset(rect), ShadeColor(shade, 0.25f));
    PutPixel(dc, LastPixel(Inset(rect)), ShadeColor(shade, 0.55f));
    // This look has no inner edges at the top and left, so the face reaches right up to the outer
    // frame there.
    TwoToneFace(dc, InsetBottomRight(Inset(rect)), shade.Color);
}

void TavFlat2Pressed(TCanvas& canvas, const TRect& rect, const TShade& shade) {
    TopLeftEdges(canvas.Handle(), rect, shade.Dark);
    TwoToneFace(canvas.Handle(), InsetTopLeft(rect), shade.Color);
}

void TavGradient(TCanvas& canvas, const TRect& rect, const TShade& shade) {
    canvas.Pen.Color = clBlack;
    canvas.MoveTo({rect.Left, rect.Bottom - 1});
    canvas.LineTo(LastPixel(rect));
    // Aims one row above the rectangle because the end point is left out. The top right pixel thus
    // turns black too.
    canvas.LineTo({rect.Right - 1, rect.Top - 1});

    const TRect bevel = InsetBottomRight(rect);
    DoubleBevel(canvas.Handle(), bevel, shade);
    // The colour of the bottom row comes first in the argument list.
    GradientFill(canvas, Inset(bevel, 2), ShadeColor(shade, -0.1f), ShadeColor(shade, 0.55f));
    canvas.SetPixel(LastPixel(Inset(bevel)), ShadeColor(shade, 0.5f));
}

void TavGradientPressed(TCanvas& canvas, const TRect& rect, const TShade& shade) {
    BlackFrame(canvas, rect);
    PenShadow(canvas, Inset(rect), shade.Dark);
    GradientFill(canvas, InsetTopLeft(Inset(rect)), ShadeColor(shade, -0.5f), ShadeColor(shade, 0.5f));
}

void Raised(TCanvas& canvas, const TRect& rect, const TShade& shade) {
    Frame3D(canvas, rect, shade.Light, shade.Dark);
    FillRectFast(canvas.Handle(), Inset(rect), shade.Color);
}

// Exchanging the light and dark edges of `Raised` makes the same frame look sunken.
void RaisedPressed(TCanvas& canvas, const TRect& rect, const TShade& shade) {
    Frame3D(canvas, rect, shade.Dark, shade.Light);
    FillRectFast(canvas.Handle(), Inset(rect), shade.Color);
}

// A sunken frame around a raised one, so the face is two pixels smaller on each side.
void Engraved(TCanvas& canvas, const TRect& rect, const TShade& shade) {
    Frame3D(canvas, rect, shade.Dark, shade.Light);
    Raised(canvas, Inset(rect), shade);
}

void EngravedPressed(TCanvas& canvas, const TRect& rect, const TShade& shade) {
    RaisedPressed(canvas, rect, shade);
    // `RaisedPressed` has filled this area, so an earlier shadow would be painted over.
    PenShadow(canvas, Inset(rect), clBlack);
}

void Plain(TCanvas& canvas, const TRect& rect, const TShade& shade) {
    FillRectFast(canvas.Handle(), rect, shade.Color);
}

void FlatBorder(TCanvas& canvas, const TRect& rect, const TShade& shade) {
    BlackFrame(canvas, rect);
    const TRect face = Inset(rect);
    const TColor rim = ShadeColor(shade, 1.4f);
    // A rim needs a face of at least 3 by 3 pixels to leave something inside it. Anything smaller
    // is filled with the rim colour alone.
    if (face.Width() > 2 && face.Height() > 2)
        FrameAndFill(canvas, face, rim, shade.Color);
    else
        BrushFill(canvas, face, rim);
}

void FlatBorderPressed(TCanvas& canvas, const TRect& rect, const TShade& shade) {
    BlackFrame(canvas, rect);
    BrushFill(canvas, InsetTopLeft(Inset(rect)), shade.Color);
    PenShadow(canvas, Inset(rect), shade.Dark);
}

void Glass(TCanvas& canvas, const TRect& rect, const TShade& shade) {
    constexpr float tension = 10;
    HDC dc = canvas.Handle();
    const TColor upper = ShiftColor(shade.Color, -3);
    const TColor lower = ShiftColor(shade.Dark, -7);
    FillRectFast(dc, Row(rect, rect.Top), upper);
    FillRectFast(dc, Row(rect, rect.Bottom - 1), lower);

    const int height = rect.Height() - 1;
    // The top and bottom rows are already painted whole, so this covers the two side pixels of the
    // rows between. In a button 21 pixels high, `height` is 20 and `i` runs from 1 to 19, which
    // takes `rise` from 0.95 down to 0.05.
    for (int i = 1; i < height; ++i) {
        const float rise = 1 - static_cast<float>(i) / static_cast<float>(height);
        const TColor side = BlendColors(upper, lower, RoundToInt(256.0L / tension * PowerCurve(rise, tension)));
        PutPixel(dc, {rect.Left, rect.Top + i}, side);
        PutPixel(dc, {rect.Right - 1, rect.Top + i}, side);
    }
    // Fills the inset area but measures the blend from the outer top, which places it by the
    // proportions of the whole button.
    TwoToneFill(dc, Inset(rect), rect.Top, height, ShiftColor(upper, -30), ShiftColor(lower, -30));
}

void Glass2(TCanvas& canvas, const TRect& rect, const TShade& shade) {
    Frame3D(canvas, rect, ShadeColor(shade, 0.7f), clBlack);
    canvas.SetPixel(rect.TopLeft(), ShadeColor(shade, 2));
    Frame3D(canvas, Inset(rect), clBlack, ShadeColor(shade, -0.7f));
    canvas.SetPixel(LastPixel(Inset(rect)), shade.Color);
    FillRectFast(canvas.Handle(), Inset(rect, 2), clBlack);
}

using TPainter = void (*)(TCanvas&, const TRect&, const TShade&);

// A null painter, as the first two styles have, means that nothing is drawn. Styles with the same
// painter twice look alike in both states.
struct TLooks {
    TPainter Normal = nullptr;
    TPainter Pressed = nullptr;
};

/// In the order of `TBtnFrameStyle`.
constexpr std::array<TLooks, FS_Glass2 + 1> Painters = {{
    {},
    {},
    {Tav3D, Tav3DPressed},
    {Tav3D, Tav3D2Pressed},
    {TavFlat, TavFlatPressed},
    {TavFlat2, TavFlat2Pressed},
    {TavGradient, TavGradientPressed},
    {Raised, RaisedPressed},
    {Engraved, EngravedPressed},
    {Plain, Plain},
    {FlatBorder, FlatBorderPressed},
    {Glass, Glass},
    {Glass2, Glass2},
}};

} // namespace

// State 1 selects the pressed look, and all other values the normal one. The style indexes the
// table directly, so it must be one of the enumeration's values up to `FS_Glass2`.
void DrawBtnFrame(TBtnFrameStyle style, TCanvas& canvas, const TRect& rect, const TShade& shade, int state) {
    if (const TPainter paint = state == 1 ? Painters[style].Pressed : Painters[style].Normal)
        paint(canvas, rect, shade);
}

void DrawQuickBorder(TQuickBorderStyle style, TCanvas& canvas, const TRect& rect, const TShade& shade) {
    HDC dc = canvas.Handle();
    switch (style) {
    case bsNone: break;
    case bsBlack: BlackFrame(dc, rect); break;
    case bsSingle:
    case bsDouble:
        Frame3D(dc, rect, shade.Dark, shade.Light);
        // Replaces a pixel of the frame, so it has to follow `Frame3D`.
        PutPixel(dc, LastPixel(rect), ShadeColor(shade, 1.75f));
        break;
    case bsFlatSingle:
    case bsFlatDouble: Frame3D(dc, rect, shade.Light, shade.Light); break;
    }
    // The width decides about the second frame, so single and double styles can share a case
    // above.
    if (BorderWidth(style) == 2)
        BlackFrame(dc, Inset(rect));
}

// The second call repaints the top right and bottom left corners, which therefore take the colour
// of the bottom and right edges.
void Frame3D(HDC dc, const TRect& rect, TColor topLeft, TColor bottomRight) {
    TopLeftEdges(dc, rect, topLeft);
    BottomRightEdges(dc, rect, bottomRight);
}

void Frame3D(TCanvas& canvas, const TRect& rect, TColor topLeft, TColor bottomRight) {
    Frame3D(canvas.Handle(), rect, topLeft, bottomRight);
}

void FrameAndFill(HDC dc, const TRect& rect, TColor frameColor, TColor fillColor) {
    // The temporary brush lives until the end of this statement, long enough for `FrameRect` to
    // use it.
    FrameWithBrush(dc, rect, TUniqueBrush(CreateSolidBrush(frameColor)).get());
    FillRectFast(dc, Inset(rect), fillColor);
}

void FrameAndFill(TCanvas& canvas, const TRect& rect, TColor frameColor, TColor fillColor) {
    FrameAndFill(canvas.Handle(), rect, frameColor, fillColor);
}

// Leaves its colour set in the device context, even for an empty rectangle. Callers use this to
// fill further areas through the overload without a colour.
void FillRectFast(HDC dc, const TRect& rect, TColor color) {
    SetBkColor(dc, color);
    FillRectFast(dc, rect);
}

void FillRectFast(HDC dc, const TRect& rect) {
    // GDI would swap crossed edges and fill what lies between them.
    if (RectIsEmpty(rect))
        return;
    const RECT edges = ToWin32(rect);
    // An opaque text call with no text paints just the background of the rectangle, so no brush
    // has to be made.
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &edges, nullptr, 0, nullptr);
}

void GradientFill(TCanvas& canvas, const TRect& rect, TColor bottomColor, TColor topColor) {
    // One less than the number of rows, so that the last row gets the full weight: 5 rows have
    // weights 0, 64, 128, 192 and 256. A single row would mean a division by 0, so it is left
    // undrawn.
    const int steps = rect.Height() - 1;
    if (steps <= 0)
        return;
    for (int i = 0; i <= steps; ++i)
        BrushFill(canvas, Row(rect, rect.Top + i), BlendColors(bottomColor, topColor, i * 256 / steps));
}

void DrawTriangle(HDC dc, int x, int y, int size, TTriangleDirection direction, std::int32_t color,
                  TTriangleOptions options) {
    // A negative colour keeps the background colour that the device context already has.
    if (color >= 0)
        SetBkColor(dc, color);
    if (direction > tdDown)
        return;

    // The triangle is built from strips one pixel thick, from the tip to the base. Size 5 gives 3
    // strips that are 1, 3 and 5 pixels long, and size 6 gives 2, 4 and 6, since an even size has
    // a tip of two pixels.
    const int strips = (size + 1) / 2;
    const int tipWidth = 2 - size % 2;
    // With `toNarrowBase` the last strip is no longer than the one before it: size 5 gives 1, 3
    // and 3.
    const int maxSpread = strips - (options.Contains(toNarrowBase) ? 2 : 1);
    // Strips are counted from the tip. Pointing left or up, the tip has the lowest coordinate and
    // the count runs upward; for the other directions it runs downward. With 3 strips, `along`
    // goes from -1 to 1 or from 1 to -1.
    const int towardBase = direction == tdLeft || direction == tdUp ? 1 : -1;
    for (int k = 0; k < strips; ++k) {
        const int along = (k - strips / 2) * towardBase;
        const int spread = IntMin(k, maxSpread);
        const TRect reach = {x - spread, y - spread, x + tipWidth + spread, y + tipWidth + spread};
        // Relies on the vertical directions coming after the horizontal ones in the enumeration.
        // `Row` and `Column` each use just two sides of `reach`, those across the direction of the
        // triangle.
        FillRectFast(dc, direction >= tdUp ? Row(reach, y + along) : Column(reach, x + along));
    }
}

TBevelColors EmbossColors(TColor face) {
    return MakeBevelColorsEx(face, DefaultBevelDepth, 60);
}

void DrawEmbossedText(TCanvas& canvas, const TRect& rect, std::string_view text, UINT flags, TColor face) {
    const TBevelColors colors = EmbossColors(face);
    TRect lowered = rect;
    // The light copy lies one pixel down and to the right. It is drawn first so that the dark text
    // ends up on top.
    OffsetRectBy(lowered, 1, 1);
    canvas.Font.Color = colors.Light;
    canvas.TextRect(lowered, text, flags);
    canvas.Font.Color = colors.Dark;
    canvas.TextRect(rect, text, flags);
}

// The window's size with its corner moved to 0, 0, because `GetWindowRect` answers in screen
// coordinates.
TRect WindowOutline(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return {0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top};
}
