/*
 * Keeps one repeating timer for the process, in which each start replaces the handler; stopping
 * and cancelling only peek at it, so they never create it.
 */
#include "controls/timers/DelayedCall.h"

#include "runtime/ProcessWide.h"

namespace {

struct TDelayedCallTimer : TQuickTimer {
    // Ticks that fall due while a handler is still busy are dropped, so a slow one does not build
    // up a backlog.
    TDelayedCallTimer() { NoOverflow = true; }
};

constinit TProcessWide<TDelayedCallTimer> delayedCall;

} // namespace

TQuickTimer& DelayedCallTimer() {
    return delayedCall.Get();
}

void StartDelayedCall(int interval, TNotifyEvent handler) {
    TQuickTimer& timer = DelayedCallTimer();
    timer.OnTimer = handler;
    timer.SetInterval(interval);
    timer.SetEnabled(true);
}

void StopDelayedCall() {
    if (TQuickTimer* timer = delayedCall.Peek())
        timer->SetEnabled(false);
}

void CancelDelayedCall(TNotifyEvent handler) {
    if (const TQuickTimer* timer = delayedCall.Peek(); timer && timer->OnTimer.Code() == handler.Code())
        StopDelayedCall();
}

void DoneDelayedCall() {
    delayedCall.Reset();
}
