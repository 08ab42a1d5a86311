// How a button paints itself.

#include "controls/buttons/CustomQuickBtn.h"

#include "bitmaps/DIBmp_GFX.h"
#include "controls/common/QuickBorderedControl.h"
#include "support/AllTools.h"
#include "toolkit/DeviceContext.h"

namespace {

constexpr int ArrowMargin = 4;

int ArrowSize(const TRect& face) {
    // A face 16 pixels high still gets the small arrow, and one of 17 the large.
    return face.Height() > 16 ? 7 : 5;
}

bool HasCell(const TDIBmp& strip, int index) {
    // A cell counts only if it fits whole. In a strip 64 wide with cells of 16, index 3 ends at 64
    // and exists, while index 4 would end at 80.
    return strip.CellRect(index).Rect().Right <= strip.GetWidth();
}

} // namespace

void TCustomQuickBtn::Paint() {
    TRect face = LocalRect().Rect();
    if (Options.Contains(tbBorder)) {
        DrawQuickBorder(BorderStyle, Canvas, face, MakeBevelColors(ParentColorRGB(*this), DefaultBevelDepth));
        InflateRectBy(face, -BorderWidth(BorderStyle), -BorderWidth(BorderStyle));
    }

    const TWeak alive(this);
    if (style_ == FS_Bitmap) {
        // A see-through cell brings the parent's background for the whole button, which would cover the border.
        const TSavedDC dc(Canvas.Handle());
        // The clip lasts only for this block, so `OnPaint` can draw on the border again.
        ClipToRect(dc, face);
        DrawGlyph(face);
    } else {
        PaintFramed(face);
    }
    // Fetching a glyph's background can run the parent's paint event, which may destroy the
    // button.
    if (alive)
        OnPaint(this);
}

void TCustomQuickBtn::PaintFramed(TRect face) {
    DrawBtnFrame(style_, Canvas, face, shade_, down_ ? 1 : 0);
    // The frame is already drawn and stays put. Glyph, caption and arrow all take their places
    // from the moved face.
    if (down_ && Options.Contains(tbShowPressed))
        OffsetRectBy(face, 1, 1);
    const TRect glyph = layout_.GlyphRect(face, cellSize_);
    DrawGlyph(glyph);

    // A long caption pushes the arrow out, except under the mouse, where the caption is cut short.
    const bool hasArrow = Options.Contains(tbDownArrow) && Enabled();
    // With a right edge of 100 and a height of 20 this is 100 - 7 - 4 = 89.
    const int arrowStart = face.Right - ArrowSize(face) - ArrowMargin;
    TRect room = face;
    // The caption then ends at least two pixels before `arrowStart`, so the test below lets the
    // arrow through.
    if (hasArrow && mouseOver_)
        room.Right = arrowStart;
    const int captionEnd = Caption().empty() ? 0 : DrawCaption(room, glyph).Right;
    if (hasArrow && captionEnd < arrowStart)
        DrawArrow(face, ArrowSize(face));
}

// Gives the distance from `ilIndex_` to the cell for the current state. A state without a cell has
// offset 0 and so falls back to the normal cell. If the strip has only down and mouse-over cells,
// their offsets are 1 and 2, and hovering with `ilIndex_` 4 shows cell 6.
int TCustomQuickBtn::StateCellOffset() const {
    if (fxType_ == FX_Blend) {
        if (!Enabled() && stateCells_.DisabledGlyphIndex != 0)
            return stateCells_.DisabledGlyphIndex;
        // A blend goes by the level and not by `down_`, so the down cell stays in use while the
        // fade runs out after a release.
        return fxLevel_ > 0 ? stateCells_.DownGlyphIndex : 0;
    }
    if (!Enabled())
        return stateCells_.DisabledGlyphIndex;
    if (down_)
        return stateCells_.DownGlyphIndex;
    return mouseOver_ ? stateCells_.OnOverGlyphIndex : 0;
}

void TCustomQuickBtn::DrawGlyph(const TRect& place) {
    const TDIBmp& strip = Glyph();
    if (strip.GetEmpty() || !HasCell(strip, ilIndex_))
        return;
    // `Options` may promise cells that the strip does not have.
    const int index = ilIndex_ + StateCellOffset();
    TArea cell = strip.CellRect(HasCell(strip, index) ? index : ilIndex_);
    // A cell larger than its place loses its right and bottom parts and is not scaled.
    cell.Width = IntMin(cell.Width, place.Width());
    cell.Height = IntMin(cell.Height, place.Height());
    if (RectIsEmpty(cell.Rect()))
        return;

    // At either end of a fade the plain cell is already the right one. A strip that is not 24-bit
    // is not blended and switches cells at once.
    if (fxType_ == FX_Blend && Fading() && strip.BitCount() == 24)
        DrawBlendedCell(place.TopLeft(), cell);
    else
        DrawPlainCell(place.TopLeft(), cell);
}

void TCustomQuickBtn::DrawPlainCell(TPoint at, const TArea& cell) {
    // An opaque cell hides whatever is behind it, so it needs no background.
    if (Glyph().DrawMode == dmNormal) {
        Glyph().DrawPart(Canvas.Handle(), at.X, at.Y, cell);
        return;
    }
    const TArea target = {at.X, at.Y, cell.Width, cell.Height};
    const TWeak alive(this);
    TDIB& background = GetBackgroundDIB(target);
    // Only the local reference is used here, since `FlushBackgroundDIB` is a member and the button
    // no longer exists.
    if (!alive)
        return ReleaseScratchDIB(background);
    // The background bitmap has the button's coordinates, so the cell goes to the same point as on
    // the canvas.
    Glyph().DrawCell(background, at.X, at.Y, cell);
    FlushBackgroundDIB(target, background);
}

void TCustomQuickBtn::DrawBlendedCell(TPoint at, const TArea& cell) {
    const TDIBmp& strip = Glyph();
    const TScratchDIB mix(cell.Width, cell.Height);
    // Mixes the state's cell with the normal cell of the same strip, weighted by the fade level.
    // `cell` is already cut to its place, so only the part that shows is mixed.
    BlendDIB24(strip, cell.Rect(), strip, {strip.CellRect(ilIndex_).X, 0}, *mix, {}, FXAlpha());
    mix->DrawPart(Canvas.Handle(), at.X, at.Y, {0, 0, cell.Width, cell.Height});
}

TRect TCustomQuickBtn::DrawCaption(const TRect& face, const TRect& glyph) {
    Canvas.Font = Font();
    Canvas.Brush.Style = bsClear;
    // The font must be on the canvas by now, as the size depends on it. Measuring a single line
    // matches the DT_SINGLELINE in `CaptionFlags`.
    const TRect text = Canvas.MeasureText(face, Caption(), DT_SINGLELINE);
    const TRect place = layout_.CaptionRect(face, glyph, {text.Width(), text.Height()});

    const bool embossed = !Enabled() || Options.Contains(tbShowDisabled);
    if (embossed && style_ != FS_Glass) {
        DrawEmbossedText(Canvas, place, Caption(), layout_.CaptionFlags(), shade_.Color);
        // `PaintFramed` needs the right edge of this rectangle to decide whether the arrow still
        // fits.
        return place;
    }

    const bool bright =
        (Options.Contains(tbHighlight) && (down_ || HoverLights())) || (Options.Contains(tbTransparent) && down_);
    // A glass button gets here even when embossed, and takes just the light emboss colour.
    // Embossing wins over brightening.
    if (embossed)
        Canvas.Font.Color = EmbossColors(shade_.Color).Light;
    else if (bright)
        Canvas.Font.Color = ShiftColorByLuminance(ColorToRGB(Font().Color), DefaultBevelDepth);
    Canvas.TextRect(place, Caption(), layout_.CaptionFlags());
    return place;
}

void TCustomQuickBtn::DrawArrow(const TRect& face, int size) {
    constexpr int litFaceShare = 48;
    constexpr int dimFaceShare = 176;
    // `||` binds tighter than `?:`, so being down is enough for the lit share, with or without
    // hovering.
    const int faceShare = down_ || HoverLights() ? litFaceShare : dimFaceShare;
    const TColor color = BlendColors(shade_.Color, ColorToRGB(Font().Color), faceShare);
    // The middle column of the arrow: a right edge of 100 and a size of 7 give 92, so the arrow
    // spans 89 to 95 and begins at `arrowStart`.
    const int x = face.Right - ArrowMargin - 1 - size / 2;
    // The arrow sinks by a pixel when down. With `tbShowPressed` the face has moved as well, which
    // makes two.
    const int y = (face.Top + face.Bottom) / 2 - (down_ ? 0 : 1);
    DrawTriangle(Canvas.Handle(), x, y, size, tdDown, static_cast<std::int32_t>(color));
}
