// Which strip a button uses, and what follows from it.

#include "controls/buttons/CustomQuickBtn.h"

#include "runtime/ScopeExit.h"
#include "support/AllTools.h"

#include <utility>

void TCustomQuickBtn::SetSharedGlyph(TDIBmp* strip) {
    if (strip) {
        BorrowGlyph(*strip);
        cellSize_ = {strip->CellWidth(), strip->GetHeight()};
    }
    GlyphChanged();
}

void TCustomQuickBtn::SetBmpList(TDIBmpList* list) {
    bmpList_ = list;
    if (list) {
        MeasureCell(list->Glyph());
        if (!Designing())
            BorrowGlyph(list->Glyph());
    }
    GlyphChanged();
}

void TCustomQuickBtn::CopyFromSource(TCustomQuickBtn& source) {
    SetSharedGlyph(&source.Glyph());
    if (source.ilIndex_ == ilIndex_)
        stateCells_ = source.stateCells_;
    cellSize_ = source.cellSize_;
}

void TCustomQuickBtn::SetNumGlyphs(int count) {
    Invalidate();
    if (!sharedGlyph_)
        ownGlyph_.SetILCount(count);
}

void TCustomQuickBtn::SetILIndex(int index) {
    if (std::exchange(ilIndex_, index) != index)
        Invalidate();
}

void TCustomQuickBtn::FreeGlyph() {
    sharedGlyph_ = nullptr;
    if (ownGlyph_.GetEmpty())
        return;
    // Freeing the strip is no change of glyph: the caller announces the strip that takes its place, once its cells
    // are measured.
    const TScopeExit reconnect(
        [this, onChange = std::exchange(ownGlyph_.OnChange, {})] { ownGlyph_.OnChange = onChange; });
    ownGlyph_.Clear();
}

void TCustomQuickBtn::BorrowGlyph(TDIBmp& strip) {
    if (&strip == &ownGlyph_)
        return;
    FreeGlyph();
    sharedGlyph_ = &strip;
}

void TCustomQuickBtn::MeasureCell(const TDIBmp& strip) {
    if (!strip.GetEmpty())
        cellSize_ = {strip.CellWidth(), strip.GetHeight()};
}

void TCustomQuickBtn::GlyphChanged(TObject*) {
    const TWeak alive(this);
    TDIBmp& strip = Glyph();
    CountStateCells();
    MeasureCell(strip);
    ChooseGlyphBackground();
    Invalidate();
    if (!strip.GetEmpty()) {
        if (fxType_ == FX_Blend && !Designing() && strip.BitCount() != 24)
            strip.SetBitCount(24);
        if (alive && style_ == FS_Bitmap && Options.Contains(tbAutoSize))
            SetBounds(Left(), Top(), cellSize_.X, cellSize_.Y);
    }
    if (alive)
        TrimToGlyph();
}

void TCustomQuickBtn::CountStateCells() {
    int count = 0;
    const auto next = [&](TTransBtnOption present) { return Options.Contains(present) ? ++count : 0; };
    stateCells_ = {next(tbHasDownGlyph), next(tbHasDisabledGlyph), next(tbHasOnOverGlyph)};
    if (!Options.Contains(tbHasDownGlyph))
        stateCells_.DownGlyphIndex = stateCells_.OnOverGlyphIndex;
}

// A see-through glyph lands on the frame if there is one, and on the parent's background if not.
void TCustomQuickBtn::ChooseGlyphBackground() {
    QuickFlags.Put(qpBackgroundOnCanvas, style_ != FS_Bitmap && Glyph().DrawMode != dmNormal);
}

// An opaque button the size of its glyph looks the same as a larger transparent one, and is cheaper to paint.
void TCustomQuickBtn::TrimToGlyph() {
    const bool onlyGlyph = (style_ == FS_Bitmap || style_ == FS_Transparent) && Caption().empty() &&
                           !Options.ContainsAny({tbShowPressed, tbBorder});
    if (!onlyGlyph || !Options.Contains(tbTransparent) || Designing())
        return;
    TRect glyph = layout_.GlyphRect(LocalRect().Rect(), cellSize_);
    glyph.Right = IntMin(glyph.Right, Width());
    glyph.Bottom = IntMin(glyph.Bottom, Height());
    if (RectIsEmpty(glyph))
        return;

    Options.Exclude(tbTransparent);
    SetStyle(FS_Bitmap);
    StoredClientRect = TArea{-glyph.Left, -glyph.Top, Width(), Height()}.Rect();
    trimmed_ = true;
    SetBounds(Left() + glyph.Left, Top() + glyph.Top, glyph.Width(), glyph.Height());
}
