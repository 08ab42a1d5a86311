#pragma once

#include "controls/timers/QuickCustomTimer.h"

/// A multimedia timer with an event.
class TQuickTimer : public TQuickCustomTimer {
public:
    using TQuickCustomTimer::OnTimer;

    void DefineProperties(TFiler& filer) override;
};
