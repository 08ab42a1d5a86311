/*
 * Works out where a button's glyph and caption go, without drawing or measuring anything.
 * `TextAlign` picks a table row of places, and `Indent` turns a place and the free space into an
 * offset. `GlyphRect` has to come first, because `CaptionRect` builds on its result.
 */
#include "controls/buttons/BtnLayout.h"

#include "support/AllTools.h"
#include "toolkit/Win32.h"

#include <array>

namespace {

/// A place along one axis: left or top, middle, right or bottom.
enum TPlace { plNear, plMiddle, plFar };

// The caption has no vertical place of its own, because `CaptionRect` derives it from `GlyphY`.
struct TArrangement {
    TPlace GlyphX;
    TPlace GlyphY;
    TPlace CaptionX;
};

/// In the order of `TTextAlign`.
constexpr std::array<TArrangement, ttaBitmapRight + 1> Arrangements = {{
    {plMiddle, plFar, plNear},
    {plMiddle, plFar, plMiddle},
    {plMiddle, plFar, plFar},
    {plNear, plMiddle, plFar},
    {plMiddle, plNear, plFar},
    {plMiddle, plNear, plMiddle},
    {plMiddle, plNear, plNear},
    {plFar, plMiddle, plNear},
    {plMiddle, plMiddle, plMiddle},
    {plNear, plMiddle, plNear},
}};

constexpr int CaptionEndGap = 2;

/// How far from the near edge something lies that leaves `slack` pixels of the face free.
constexpr int Indent(TPlace place, int slack, int spacing) {
    // With 20 pixels free and a spacing of 2, near gives 2, middle 10 and far 18. Negative slack
    // in the middle gives a negative indent, so an oversized cell sticks out on both sides.
    return place == plNear ? spacing : place == plFar ? slack - spacing : slack / 2;
}

} // namespace

TRect TBtnLayout::GlyphRect(const TRect& face, TPoint cellSize) const {
    const TArrangement& places = Arrangements[TextAlign];
    const int left = face.Left + Indent(places.GlyphX, face.Width() - cellSize.X, Spacing);
    const int top = face.Top + Indent(places.GlyphY, face.Height() - cellSize.Y, Spacing);
    return TArea{left, top, cellSize.X, cellSize.Y}.Rect();
}

TRect TBtnLayout::CaptionRect(const TRect& face, const TRect& glyph, TPoint textSize) const {
    const TArrangement& places = Arrangements[TextAlign];
    const TPoint slack = TPoint{face.Width(), face.Height()} - textSize;

    int left = face.Left;
    if (TextAlign == ttaBitmapRight)
        left += glyph.Right + Spacing;
    else if (places.CaptionX == plMiddle)
        left += (slack.X + 1) / 2;
    else
        left += Indent(places.CaptionX, slack.X, Spacing);

    // This is for a glyph at the bottom, with the caption standing on it: glyph top 20, spacing 2
    // and text height 13 give 5. Otherwise the caption goes to the bottom or the middle.
    int top = glyph.Top - Spacing - textSize.Y;
    if (places.GlyphY != plFar)
        top = face.Top + Indent(places.GlyphY == plNear ? plFar : plMiddle, slack.Y, Spacing);

    // With a left of 50, text 40 wide and a face ending at 80, the right edge is 78 and not 90.
    return {left, top, IntMin(left + textSize.X, face.Right - CaptionEndGap), top + textSize.Y};
}

unsigned TBtnLayout::CaptionFlags() const {
    // Indexed by `TPlace`, so the order must stay near, middle, far.
    constexpr std::array<unsigned, 3> alignments = {DT_LEFT, DT_CENTER, DT_RIGHT};
    return DT_SINGLELINE | DT_NOCLIP | DT_END_ELLIPSIS | alignments[Arrangements[TextAlign].CaptionX];
}
