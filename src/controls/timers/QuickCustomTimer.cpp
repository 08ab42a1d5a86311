/*
 * Turns a periodic multimedia timer into events on the window thread. A start enters the timer in
 * `TTimerWindow` before it asks Windows for ticks; the callbacks post a message, and the window
 * answers it with `HandleTick`. Under `NoOverflow`, `busy_` links the two threads: the callback
 * sets it, and the end of the handler clears it.
 */
#include "controls/timers/QuickCustomTimer.h"

#include "controls/timers/TimerWindow.h"
#include "runtime/ScopeExit.h"
#include "toolkit/Filer.h"

#include <mmsystem.h>

TQuickCustomTimer::~TQuickCustomTimer() {
    StopTimer();
}

void TQuickCustomTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    if (enabled) {
        enabled_ = StartTimer();
    } else {
        enabled_ = false;
        StopTimer();
    }
}

void TQuickCustomTimer::SetInterval(int interval) {
    if (interval == interval_)
        return;
    interval_ = interval;
    if (enabled_) {
        SetEnabled(false);
        SetEnabled(true);
    }
}

void TQuickCustomTimer::DefineProperties(TFiler& filer) {
    TComponent::DefineProperties(filer);
    filer.Property("Interval", this, &TQuickCustomTimer::SetInterval);
    filer.Field("Resolution", Resolution);
    filer.Field("NoOverflow", NoOverflow);
}

bool TQuickCustomTimer::StartTimer() {
    // While designing, the timer counts as enabled but has no Windows timer, so `timerID_` stays 0
    // and `StopTimer` has nothing to do.
    if (Designing())
        return true;
    if (!TTimerWindow::Add(*this))
        return false;
    // With `TIME_KILL_SYNCHRONOUS`, no callback runs once `timeKillEvent` has returned, so none
    // can use the pointer after a stop.
    timerID_ = timeSetEvent(interval_, Resolution, NoOverflow ? NoOverflowCallback : TimerCallback,
                            reinterpret_cast<DWORD_PTR>(this), TIME_PERIODIC | TIME_KILL_SYNCHRONOUS);
    if (timerID_ == 0)
        TTimerWindow::Remove(*this);
    return timerID_ != 0;
}

void TQuickCustomTimer::StopTimer() {
    if (timerID_ == 0)
        return;
    timeKillEvent(std::exchange(timerID_, 0));
    busy_ = false;
    missedTicks_ = 0;
    lastMissedTicks_ = 0;
    // Last, as looking at the queue lets in the messages that other threads are sending.
    TTimerWindow::Remove(*this);
}

void TQuickCustomTimer::HandleTick() {
    const TWeak alive(this);
    // Runs even if the handler throws; a flag left set would make `NoOverflowCallback` drop all
    // later ticks.
    const TScopeExit done([&] {
        if (alive)
            busy_ = false;
    });
    OnTimer(this);
}

void CALLBACK TQuickCustomTimer::TimerCallback(UINT, UINT, DWORD_PTR timer, DWORD_PTR, DWORD_PTR) noexcept {
    TTimerWindow::PostTick(*reinterpret_cast<TQuickCustomTimer*>(timer));
}

void CALLBACK TQuickCustomTimer::NoOverflowCallback(UINT, UINT, DWORD_PTR timer, DWORD_PTR, DWORD_PTR) noexcept {
    auto& self = *reinterpret_cast<TQuickCustomTimer*>(timer);
    // After three dropped ticks, the next one posted reports 3 and the count starts again at 0.
    if (self.busy_.exchange(true)) {
        ++self.missedTicks_;
    } else {
        self.lastMissedTicks_ = self.missedTicks_.exchange(0);
        TTimerWindow::PostTick(self);
    }
}
