#pragma once

#include "controls/base/QuickPaintFlags.h"
#include "toolkit/GraphicControl.h"

class TDIB;

/// A windowless control that can repaint at once, to keep up with a drag, a fade or a meter's input.
class TQuickGraphicControl : public TGraphicControl {
public:
    TQuickGraphicControl();

    /// Where the control answers the mouse. Every move and resize sets it anew, through `UpdateClientRect`.
    TRect StoredClientRect;
    /// These two fire only while the control is enabled.
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TQuickPaintFlags QuickFlags;

    /// Paints straight into the parent's window, if there is one. A paint event may destroy the control.
    void PaintNow();

    TArea LocalRect() const { return {0, 0, Width(), Height()}; }
    TRect GetClientRect() const override { return StoredClientRect; }

    /// Takes the scratch bitmap and fills it by `PaintBackgroundTo`. Hand it back through `FlushBackgroundDIB`.
    TDIB& GetBackgroundDIB(const TArea& area);
    /// Fills the bitmap with the parent's own look behind the whole control or, with `qpBackgroundOnCanvas`, with what
    /// the canvas shows in `area`. The pixels are then ready to be written directly.
    void PaintBackgroundTo(const TArea& area, TDIB& bitmap);
    /// Copies a scratch bitmap to the canvas, with `qpBackgroundOnCanvas` only its `area`, and releases it.
    void FlushBackgroundDIB(const TArea& area, TDIB& bitmap);

    void DefineProperties(TFiler& filer) override;

protected:
    /// The base takes the whole control.
    virtual void UpdateClientRect() { StoredClientRect = LocalRect().Rect(); }

    void WMPaint(HDC dc) override;
    void WMWindowPosChanged() override;
    void CMMouseEnter() override;
    void CMMouseLeave() override;
    bool CMDesignHitTest(TPoint /*at*/) override { return QuickFlags.Contains(qpDesignHitTest); }
};
