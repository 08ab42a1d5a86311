/*
 * Paints a windowless control either when the toolkit asks or at once on the parent's window, and
 * both ways meet in `WMPaint`, which can compose off-screen. For pixel work the background
 * functions lend out a scratch bitmap: `GetBackgroundDIB` takes and fills it, the caller draws on
 * it, and `FlushBackgroundDIB` copies it out and gives it back.
 */
#include "controls/base/QuickGraphicControl.h"

#include "bitmaps/ScratchDIB.h"
#include "controls/base/OffScreenDC.h"
#include "controls/base/ParentBackground.h"
#include "runtime/ScopeExit.h"
#include "toolkit/Filer.h"
#include "toolkit/WinControl.h"

TQuickGraphicControl::TQuickGraphicControl() {
    ControlStyle.Include(csOpaque);
}

void TQuickGraphicControl::PaintNow() {
    if (QuickFlags.Contains(qpInvalidateOnly))
        return Invalidate();
    if (!Visible() || !Parent() || !Parent()->ExistingHandle())
        return;
    const TWindowDC dc(Parent()->ExistingHandle());
    const TSavedDC saved(dc);
    // The window's context has the parent's coordinates, while `WMPaint` expects those of the
    // control.
    if (EnterBounds(dc, BoundsRect()))
        WMPaint(dc);
}

TDIB& TQuickGraphicControl::GetBackgroundDIB(const TArea& area) {
    TDIB& bitmap = GetScratchDIB(Width(), Height());
    try {
        PaintBackgroundTo(area, bitmap);
    } catch (...) {
        // The caller gets no reference when filling throws, so the bitmap must be given back here.
        ReleaseScratchDIB(bitmap);
        throw;
    }
    return bitmap;
}

void TQuickGraphicControl::PaintBackgroundTo(const TArea& area, TDIB& bitmap) {
    // Source and destination use the same position, so the bitmap keeps the control's coordinates.
    if (QuickFlags.Contains(qpBackgroundOnCanvas))
        BitBlt(bitmap.GetMemoryDC(), area.X, area.Y, area.Width, area.Height, Canvas.Handle(), area.X, area.Y, SRCCOPY);
    else
        PaintParentBackground(*this, bitmap.GetMemoryDC());
    // GDI may hold drawing calls back in a batch. The flush carries them out before anyone touches
    // the pixels in memory.
    GdiFlush();
}

void TQuickGraphicControl::FlushBackgroundDIB(const TArea& area, TDIB& bitmap) {
    const TScopeExit release([&] { ReleaseScratchDIB(bitmap); });
    // With `qpBackgroundOnCanvas` only `area` was filled, so copying more would put stale pixels
    // on the canvas.
    const TArea shown = QuickFlags.Contains(qpBackgroundOnCanvas) ? area : LocalRect();
    bitmap.DrawPart(Canvas.Handle(), shown.X, shown.Y, shown);
}

void TQuickGraphicControl::DefineProperties(TFiler& filer) {
    TGraphicControl::DefineProperties(filer);
    filer.Field("OnMouseEnter", OnMouseEnter);
    filer.Field("OnMouseLeave", OnMouseLeave);
}

void TQuickGraphicControl::WMPaint(HDC dc) {
    if (!QuickFlags.Contains(qpOffScreen))
        return TGraphicControl::WMPaint(dc);
    const TWeak alive(this);
    // A DC may come clipped wider than the control, and the buffer must not cover what lies around it.
    const TSavedDC saved(dc);
    ClipToRect(dc, LocalRect().Rect());
    const TOffScreenDC buffer(dc);
    if (QuickFlags.Contains(qpParentBackground))
        PaintParentBackground(*this, buffer);
    if (alive)
        TGraphicControl::WMPaint(buffer);
    // This needs only the buffer, so it may run even after a paint event has destroyed the
    // control.
    buffer.Present();
}

void TQuickGraphicControl::WMWindowPosChanged() {
    TGraphicControl::WMWindowPosChanged();
    UpdateClientRect();
}

void TQuickGraphicControl::CMMouseEnter() {
    const TWeak alive(this);
    if (Enabled())
        OnMouseEnter(this);
    if (alive)
        TGraphicControl::CMMouseEnter();
}

void TQuickGraphicControl::CMMouseLeave() {
    const TWeak alive(this);
    if (Enabled())
        OnMouseLeave(this);
    if (alive)
        TGraphicControl::CMMouseLeave();
}
