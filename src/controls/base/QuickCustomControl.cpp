/*
 * Binds the canvas to the incoming device context for one paint, and draws the background before
 * the control's own picture.
 */
#include "controls/base/QuickCustomControl.h"

#include "controls/base/ParentBackground.h"

void TQuickCustomControl::PaintWindow(HDC dc) {
    const TWeak alive(this);
    const TCanvasBinding binding(Canvas, dc);
    if (QuickFlags.Contains(qpParentBackground))
        PaintParentBackground(*this, dc);
    // The parent's paint event may have destroyed the control, so nothing of it is read before
    // `alive` is checked.
    if (alive && !QuickFlags.Contains(qpNoPaint))
        Paint();
}
