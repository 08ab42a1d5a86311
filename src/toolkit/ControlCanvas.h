#pragma once

#include "toolkit/Canvas.h"

class TControl;

/// A control's canvas. Outside painting it takes a device context from the control's window, moved and clipped to the
/// control, and keeps it until the current window message has been handled.
class TControlCanvas : public TCanvas {
public:
    explicit TControlCanvas(TControl& control) : control_(control) {}
    ~TControlCanvas() override;

    /// Gives back every device context that was taken in this way.
    static void ReleaseAll();

protected:
    HDC DefaultHandle() override;

private:
    TControl& control_;
    HWND window_ = nullptr;
    HDC taken_ = nullptr;
    TControlCanvas* nextHolder_ = nullptr;
};
