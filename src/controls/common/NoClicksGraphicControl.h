#pragma once

#include "controls/QuickControls.h"

/// A windowless control that, with `csNoStdEvents`, lets the mouse through to whatever lies beneath it.
class TNoClicksGraphicControl : public TQuickGraphicControl {
protected:
    bool CMHitTest(TPoint /*at*/) override { return !ControlStyle.Contains(csNoStdEvents); }
};
