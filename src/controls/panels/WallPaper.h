#pragma once

#include "bitmaps/DIBmp.h"
#include "toolkit/Control.h"

/// Covers a rectangle with a bitmap. The bitmap's margins stay at the rectangle's edges, and its middle repeats.
class TWallPaper {
public:
    /// The owner, if any, lends its colour where there is no bitmap.
    explicit TWallPaper(const TControl* owner) : owner_(owner) {}

    TDIBmp* Bitmap = nullptr; ///< Not owned.
    TPoint Offset;            ///< Where the bitmap's corner lies in the painted rectangle.

    /// The widths of the bitmap's left, top, right and bottom strips.
    const TRect& Margins() const { return margins_; }
    void SetMargins(const TRect& margins) { margins_ = margins; }
    bool HasMargins() const;

    /// Paints the rectangle (0, 0, width, height). If the margins leave nothing to repeat, the middle stays unpainted.
    void PaintTiled(HDC dc, int width, int height) const;

private:
    const TControl* owner_;
    TRect margins_;
};
