/*
 * Gives a window a shaded border outside its client area. WM_NCCALCSIZE takes the border's width
 * off each side, WM_NCPAINT draws in the room gained, and FrameSize states the same room as a sum
 * of both sides. A new style can change that width and so needs a new window, while a new depth or
 * parent colour just recomputes the shade and redraws.
 */
#include "controls/common/QuickBorderedControl.h"

#include "toolkit/DeviceContext.h"
#include "toolkit/Filer.h"

#include <utility>

TColor ParentColorRGB(const TControl& control) {
    return ColorToRGB(control.Parent() ? control.Parent()->Color() : control.Color());
}

void TQuickBorderedControl::SetBorderStyle(TQuickBorderStyle style) {
    if (std::exchange(borderStyle_, style) != style)
        RecreateWnd();
}

void TQuickBorderedControl::SetBevelDepth(int depth) {
    bevelDepth_ = depth;
    InitShade(shade_, ParentColorRGB(*this), depth);
    // Invalidate covers the client area alone; RDW_FRAME is what brings a WM_NCPAINT for the
    // border.
    if (ExistingHandle())
        RedrawWindow(ExistingHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
    Invalidate();
}

void TQuickBorderedControl::DefineProperties(TFiler& filer) {
    TExtraQuickCustomControl::DefineProperties(filer);
    filer.Property("BorderStyle", this, &TQuickBorderedControl::SetBorderStyle);
    filer.Property("BevelDepth", this, &TQuickBorderedControl::SetBevelDepth);
}

TPoint TQuickBorderedControl::FrameSize() const {
    const int bothSides = 2 * BorderWidth(borderStyle_);
    return {bothSides, bothSides};
}

void TQuickBorderedControl::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_NCHITTEST: message.Result = HTCLIENT; return;
    case WM_NCPAINT: PaintBorder(); return;
    case WM_NCCALCSIZE:
        // In both forms of this message the parameter begins with the proposed window rectangle,
        // so treating it as a RECT suits either.
        InflateRect(&message.Record<RECT>(), -BorderWidth(borderStyle_), -BorderWidth(borderStyle_));
        break;
    }
    TExtraQuickCustomControl::WndProc(message);
}

void TQuickBorderedControl::CMParentColorChanged() {
    TExtraQuickCustomControl::CMParentColorChanged();
    // The depth is unchanged; the call is for the shade, which is computed anew from the parent's
    // colour.
    SetBevelDepth(bevelDepth_);
}

void TQuickBorderedControl::PaintBorder() {
    if (borderStyle_ == bsNone)
        return;
    const TWindowDC dc(Handle(), TWindowDC::WholeWindow);
    TCanvas canvas;
    canvas.SetHandle(dc);
    DrawQuickBorder(borderStyle_, canvas, WindowOutline(Handle()), shade_);
}
