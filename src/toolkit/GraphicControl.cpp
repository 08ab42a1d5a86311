/*
 * Lets a control without a window live on its parent's: it invalidates its rectangle there and
 * paints with the DC that arrives in WM_PAINT. Changes of parent or bounds release the canvases
 * first, then invalidate the old place and the new one.
 */
#include "toolkit/GraphicControl.h"

#include "toolkit/Capture.h"
#include "toolkit/WinControl.h"

TGraphicControl::~TGraphicControl() {
    SetMouseCapture(false);
    BeginDestruction();
    // The parent and bounds are still known here, so the area left behind gets repainted.
    TGraphicControl::Invalidate();
}

void TGraphicControl::SetParent(TWinControl* parent) {
    if (parent == Parent())
        return;
    // Cancelling the capture can run code that destroys this control, so its survival is checked
    // before going on.
    const TWeak alive(this);
    TMouseCapture::CancelWithin(*this);
    if (!alive)
        return;
    TControlCanvas::ReleaseAll();
    Invalidate();
    TControl::SetParent(parent);
    Invalidate();
}

void TGraphicControl::Invalidate() {
    if (Visible())
        InvalidateBounds();
}

// Called directly when visibility changes, because `Invalidate` would skip a control that has just
// been hidden. The background is erased unless a visible, opaque control will cover it.
void TGraphicControl::InvalidateBounds() {
    const RECT bounds = ToWin32(BoundsRect());
    if (Parent() && Parent()->ExistingHandle())
        InvalidateRect(Parent()->ExistingHandle(), &bounds, !Visible() || !ControlStyle.Contains(csOpaque));
}

void TGraphicControl::ChangeBounds(const TRect& bounds) {
    TControlCanvas::ReleaseAll();
    const TWeak alive(this);
    Invalidate();
    StoreBounds(bounds);
    if (alive)
        Invalidate();
}

TPoint TGraphicControl::ClientOrigin() {
    if (!Parent())
        throw EInvalidOperation("Control \"" + Name + "\" has no parent window");
    return Parent()->ClientToScreen(BoundsRect().TopLeft());
}

void TGraphicControl::WMPaint(HDC dc) {
    const TCanvasBinding binding(Canvas, dc);
    Paint();
}

void TGraphicControl::WndProc(TMessage& message) {
    if (message.Msg != WM_PAINT)
        TControl::WndProc(message);
    else if (message.WParam != 0)
        WMPaint(reinterpret_cast<HDC>(message.WParam));
}
