#pragma once

#include "controls/base/QuickWinControl.h"
#include "toolkit/ControlCanvas.h"

/// A windowed control that paints on a canvas of its own.
class TQuickCustomControl : public TQuickWinControl {
public:
    TControlCanvas Canvas{*this};

    /// Binds the canvas and calls `Paint`, as `qpParentBackground` and `qpNoPaint` say.
    void PaintWindow(HDC dc) override;

protected:
    virtual void Paint() {}
};
