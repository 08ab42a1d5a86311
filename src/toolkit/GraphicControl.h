#pragma once

#include "toolkit/Control.h"
#include "toolkit/ControlCanvas.h"

/// A control without a window. Its parent paints it and passes it the mouse.
class TGraphicControl : public TControl {
public:
    ~TGraphicControl() override;

    TControlCanvas Canvas{*this};

    void SetParent(TWinControl* parent) override;
    void Invalidate() override;
    TWinControl* WindowControl() override { return Parent(); }

protected:
    virtual void Paint() {}

    /// The parent's paint pass. `dc` has its origin at the control's corner and is clipped to its bounds.
    /// The base binds the canvas and calls `Paint`.
    virtual void WMPaint(HDC dc);

    void WndProc(TMessage& message) override;
    void CMVisibleChanged() override { InvalidateBounds(); }

private:
    void ChangeBounds(const TRect& bounds) override;
    TPoint ClientOrigin() override;
    void InvalidateBounds();
};
