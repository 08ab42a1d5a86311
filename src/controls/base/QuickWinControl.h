#pragma once

#include "controls/base/QuickPaintFlags.h"
#include "toolkit/WinControl.h"

/// A windowed control that does not erase its background, and can compose itself and its windowless children
/// off-screen.
class TQuickWinControl : public TWinControl {
public:
    /// These two fire for the control's children as well, and only while it is enabled.
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TQuickPaintFlags QuickFlags;

    void DefineProperties(TFiler& filer) override;

protected:
    void WndProc(TMessage& message) override;
    void CMMouseEnter() override;
    void CMMouseLeave() override;

private:
    void WMEraseBkgnd(TMessage& message);
    void WMPaint(const TMessage& message);
};
