#include "controls/QuickTimers.h"

#include "controls/timers/DelayedCall.h"
#include "controls/timers/TimerWindow.h"

void ReleaseTimerWindow() {
    TTimerWindow::Release();
}

void DoneQuickTimers() {
    DoneDelayedCall();
    ReleaseTimerWindow();
}
