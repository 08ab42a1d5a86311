#pragma once

#include "controls/QuickControls.h"

class TNumBar;

/// The part of a number bar that is dragged. Its state is the bar's, which owns and shows it.
class TKnob : public TQuickGraphicControl {
public:
    explicit TKnob(TNumBar& bar);

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, TPoint at) override;

private:
    void PaintGrip(bool pressed);

    TNumBar& bar_;
};
