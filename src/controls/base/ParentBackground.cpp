/*
 * Lets a control borrow its parent's picture, by shifting the parent's painting until it lines up
 * with the control.
 */
#include "controls/base/ParentBackground.h"

#include "toolkit/DeviceContext.h"
#include "toolkit/WinControl.h"

void PaintParentBackground(const TControl& control, HDC dc) {
    if (!control.Parent())
        return;
    const TSavedDC saved(dc);
    // The clip comes first, since its rectangle is in the control's coordinates and the next line
    // moves the origin.
    ClipToRect(dc, {0, 0, control.Width(), control.Height()});
    MoveWindowOrigin(dc, -control.BoundsRect().TopLeft());
    control.Parent()->PaintWindow(dc);
}
