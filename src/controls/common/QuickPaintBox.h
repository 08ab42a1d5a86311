#pragma once

#include "controls/common/NoClicksGraphicControl.h"

/// A rectangle that shows whatever `OnPaint` draws on its canvas.
class TQuickPaintBox : public TNoClicksGraphicControl {
public:
    TQuickPaintBox();

    TNotifyEvent OnPaint;

    void DefineProperties(TFiler& filer) override;

protected:
    void Paint() override { OnPaint(this); }
};
