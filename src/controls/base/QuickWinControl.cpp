/*
 * Takes erasing and painting away from the toolkit and leaves it the other messages. By default
 * erasing only reports success, and `WMPaint` then draws the control and its windowless children
 * in one pass, directly or through a buffer. `QuickFlags` is read at each message, so a changed
 * flag counts from the next one.
 */
#include "controls/base/QuickWinControl.h"

#include "controls/base/OffScreenDC.h"
#include "toolkit/Filer.h"

void TQuickWinControl::DefineProperties(TFiler& filer) {
    TWinControl::DefineProperties(filer);
    filer.Field("OnMouseEnter", OnMouseEnter);
    filer.Field("OnMouseLeave", OnMouseLeave);
}

void TQuickWinControl::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_ERASEBKGND: return WMEraseBkgnd(message);
    case WM_PAINT: return WMPaint(message);
    default: return TWinControl::WndProc(message);
    }
}

void TQuickWinControl::CMMouseEnter() {
    const TWeak alive(this);
    if (Enabled())
        OnMouseEnter(this);
    // The event handler may destroy the control, and the base must not be called on it then.
    if (alive)
        TWinControl::CMMouseEnter();
}

void TQuickWinControl::CMMouseLeave() {
    const TWeak alive(this);
    if (Enabled())
        OnMouseLeave(this);
    if (alive)
        TWinControl::CMMouseLeave();
}

void TQuickWinControl::WMEraseBkgnd(TMessage& message) {
    if (QuickFlags.Contains(qpEraseBackground))
        return TWinControl::WndProc(message);
    // A nonzero result tells Windows that the background is done, so it is not marked for erasing
    // again.
    message.Result = 1;
    // `UpdateWindow` sends WM_PAINT straight to the window if a part of it is invalid, so
    // `WMPaint` runs before this returns.
    if (QuickFlags.Contains(qpUpdateOnErase))
        UpdateWindow(ExistingHandle());
}

void TQuickWinControl::WMPaint(const TMessage& message) {
    const TPaintDC dc(ExistingHandle(), message);
    if (!QuickFlags.Contains(qpOffScreen))
        return PaintWithControls(*this, dc);
    const TOffScreenDC buffer(dc);
    PaintWithControls(*this, buffer);
    buffer.Present();
}
