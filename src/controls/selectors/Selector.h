#pragma once

#include "bitmaps/DIBmp.h"
#include "controls/selectors/CustomSelector.h"
#include "runtime/ByteStrings.h"

enum TSelectorOption {
    seCanSlide, ///< A left-button drag selects, as a right-button drag always does.
};
using TSelectorOptions = TSet<TSelectorOption>;

constexpr const char* EnumNames(TSelectorOption) {
    return "seCanSlide";
}

/// A grid of image cells, counted row by row. The value is the index of the selected one.
class TSelector : public TCustomSelector {
public:
    TSelector();

    TSelectorOptions Options;
    TStringList Hints;    ///< One for each cell, announced after the control's own `Hint`.
    TNotifyEvent OnPaint; ///< Replaces the selector's own painting.

    /// At least 1 each. They set `Max` and do not repaint.
    int NumCols() const { return numCols_; }
    void SetNumCols(int numCols);
    int NumRows() const { return numRows_; }
    void SetNumRows(int numRows);

    /// The left half shows all cells in their normal look, the right half in their selected look. The control takes
    /// the size of one half.
    TDIBmp& Glyph() { return glyph_; }
    void SetGlyph(const TGraphic* glyph);

    int CellWidth() const { return cellWidth_; }
    int CellHeight() const { return cellHeight_; }
    TRect CellRect(int index) const;

    /// Announces the hint of the cell nearest to a point and, if asked to, selects it with notification.
    void SelectAt(TPoint at, bool select);
    /// Fires `OnChange` first, then repaints.
    void SetValueEx(int value, bool notify) override;

    void DefineProperties(TFiler& filer) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, TPoint at) override;
    void MouseMove(TShiftState shift, TPoint at) override;
    void MouseUp(TMouseButton button, TShiftState shift, TPoint at) override;

private:
    void GlyphChanged(TObject* sender);
    void UpdateCellSize();
    void DrawCells(HDC dc) const;

    TDIBmp glyph_;
    int numCols_ = 3;
    int numRows_ = 3;
    int cellWidth_ = 1;
    int cellHeight_ = 1;
};
