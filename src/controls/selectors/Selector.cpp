/*
 * Shows a grid of cells cut from one image and turns mouse positions into a cell index, which is
 * the control's value. The column and row counts and the image feed one recalculation of the cell
 * size and the largest value, whose results serve both hit testing and drawing. A press or a drag
 * passes through `SelectAt` to `SetValueEx`, which notifies before it repaints. Handlers may
 * destroy the control on the way, so a weak reference is tested before its members are used again.
 */
#include "controls/selectors/Selector.h"

#include "support/AllTools.h"
#include "toolkit/Application.h"
#include "toolkit/Capture.h"
#include "toolkit/DeviceContext.h"
#include "toolkit/Filer.h"

TSelector::TSelector() {
    glyph_.OnChange = Bind<&TSelector::GlyphChanged>(this);
    UpdateCellSize();
}

void TSelector::SetNumCols(int numCols) {
    numCols_ = IntMax(numCols, 1);
    UpdateCellSize();
}

void TSelector::SetNumRows(int numRows) {
    numRows_ = IntMax(numRows, 1);
    UpdateCellSize();
}

void TSelector::SetGlyph(const TGraphic* glyph) {
    glyph_.Assign(glyph);
    GlyphChanged(this);
}

TRect TSelector::CellRect(int index) const {
    const auto [row, column] = DivMod(index, numCols_);
    return TArea{static_cast<int>(column * cellWidth_), static_cast<int>(row * cellHeight_), cellWidth_, cellHeight_}
        .Rect();
}

void TSelector::SelectAt(TPoint at, bool select) {
    // A point outside the grid counts for the nearest cell: with 3 columns of 20 pixels, an x of
    // 75 gives column 3, which is cut to 2.
    const int column = EnsureRange(at.X / cellWidth_, 0, numCols_ - 1);
    const int row = EnsureRange(at.Y / cellHeight_, 0, numRows_ - 1);
    // In 64 bits, as two large counts can multiply to more than an int holds. The test against
    // `Max()` comes before the cast back.
    const std::int64_t index = column + std::int64_t{row} * numCols_;

    const TWeak alive(this);
    // With fewer hints than cells, the cells without one are selected silently.
    if (index < std::ssize(Hints))
        Application().AnnounceHint((Hint.empty() ? "" : Hint + ": ") + Hints[index]);
    if (alive && select && index <= Max())
        SetValueEx(static_cast<int>(index), true);
}

void TSelector::SetValueEx(int value, bool notify) {
    if (!StoreClampedValue(value))
        return;
    const TWeak alive(this);
    if (notify)
        OnChange(this);
    if (alive)
        PaintNow();
}

void TSelector::DefineProperties(TFiler& filer) {
    TCustomSelector::DefineProperties(filer);
    DefineValueProperties(filer);
    filer.Field("OnPaint", OnPaint);
    filer.Field("Hints", Hints);
    filer.Field("Options", Options);
    filer.Property("NumCols", this, &TSelector::SetNumCols);
    filer.Property("NumRows", this, &TSelector::SetNumRows);
    filer.Object("Glyph", glyph_);
}

void TSelector::Paint() {
    if (OnPaint)
        OnPaint(this);
    else
        DrawCells(Canvas.Handle());
}

void TSelector::MouseDown(TMouseButton button, TShiftState shift, TPoint at) {
    const TWeak alive(this);
    TCustomSelector::MouseDown(button, shift, at);
    // A right click that is meant for the popup menu leaves the selection alone.
    if (!alive || (button == mbRight && PopupMenu))
        return;
    SelectAt(at, true);
    // Its events may have run a dialog, say, that ended the press already.
    if (alive && button == mbRight && Held(mbRight))
        CaptureRightButton(*this);
}

void TSelector::MouseMove(TShiftState shift, TPoint at) {
    const TWeak alive(this);
    // Without the mouse capture, a move only announces the hint of the cell below it.
    SelectAt(at, MouseCapture() && (shift.Contains(ssRight) || Options.Contains(seCanSlide)));
    if (alive)
        TCustomSelector::MouseMove(shift, at);
}

void TSelector::MouseUp(TMouseButton button, TShiftState shift, TPoint at) {
    ReleaseRightButton(*this);
    TCustomSelector::MouseUp(button, shift, at);
}

void TSelector::GlyphChanged(TObject*) {
    UpdateCellSize();
    Invalidate();
    if (!glyph_.GetEmpty())
        SetBounds(Left(), Top(), glyph_.GetWidth() / 2, glyph_.GetHeight());
}

void TSelector::UpdateCellSize() {
    SetMax(ClampToInt(std::int64_t{numCols_} * numRows_ - 1));
    // The image holds two looks side by side, hence the 2: at 120 pixels and 3 columns a cell is
    // 20 wide. The minimum of 1 keeps `SelectAt` from dividing by zero while there is no image.
    cellWidth_ = IntMax(glyph_.GetWidth() / numCols_ / 2, 1);
    cellHeight_ = IntMax(glyph_.GetHeight() / numRows_, 1);
}

// No pixel is painted twice, so nothing flickers.
void TSelector::DrawCells(HDC dc) const {
    const int half = glyph_.GetWidth() / 2;
    const TSavedDC saved(dc);
    if (Between(Value(), Min(), Max())) {
        const TRect cell = CellRect(Value());
        glyph_.DrawPart(dc, cell.Left, cell.Top, {half + cell.Left, cell.Top, cellWidth_, cellHeight_});
        // Takes the selected cell out of the clipping region, so that drawing the whole normal
        // half next does not cover it.
        ExcludeRect(dc, cell);
    }
    glyph_.DrawPart(dc, 0, 0, {0, 0, half, glyph_.GetHeight()});
}
