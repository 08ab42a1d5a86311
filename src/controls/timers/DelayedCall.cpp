#include "controls/timers/DelayedCall.h"

#include "runtime/ProcessWide.h"

namespace {

struct TDelayedCallTimer : TQuickTimer {
    TDelayedCallTimer() { NoOverflow = true; }
};

TProcessWide<TDelayedCallTimer> Timer;

} // namespace

TQuickTimer& DelayedCallTimer() {
    return Timer.Get();
}

void StartDelayedCall(int interval, TNotifyEvent handler) {
    TQuickTimer& timer = DelayedCallTimer();
    timer.OnTimer = handler;
    timer.SetInterval(interval);
    timer.SetEnabled(true);
}

void StopDelayedCall() {
    if (TQuickTimer* timer = Timer.Peek())
        timer->SetEnabled(false);
}

void CancelDelayedCall(TNotifyEvent handler) {
    if (const TQuickTimer* timer = Timer.Peek(); timer && timer->OnTimer.Code() == handler.Code())
        StopDelayedCall();
}

void DoneDelayedCall() {
    Timer.Reset();
}
