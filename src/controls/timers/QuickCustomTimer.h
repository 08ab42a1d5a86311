#pragma once

#include "runtime/Event.h"
#include "toolkit/Component.h"
#include "toolkit/Win32.h"

#include <atomic>

/// A periodic multimedia timer, which is more regular than a `TTimer`. Windows' timer thread only posts its ticks;
/// everything here belongs to the window thread. A handler may stop, re-time or destroy its own timer.
class TQuickCustomTimer : public TComponent {
public:
    ~TQuickCustomTimer() override;

    // These two apply from the next start.
    int Resolution = 25;     ///< In milliseconds.
    bool NoOverflow = false; ///< Drop the ticks that fall due before the last one has been handled.

    /// Stays false if Windows refuses the timer. Once it is cleared, no tick is left to arrive.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// In milliseconds. A different interval starts the period anew.
    int Interval() const { return interval_; }
    void SetInterval(int interval);

    /// How many ticks `NoOverflow` dropped before the one being handled.
    int LastMissedTicks() const { return lastMissedTicks_; }

    void DefineProperties(TFiler& filer) override;

protected:
    TNotifyEvent OnTimer;

private:
    friend class TTimerWindow;

    bool StartTimer();
    void StopTimer();
    void HandleTick();

    // [timer thread]
    static void CALLBACK TimerCallback(UINT, UINT, DWORD_PTR timer, DWORD_PTR, DWORD_PTR) noexcept;
    static void CALLBACK NoOverflowCallback(UINT, UINT, DWORD_PTR timer, DWORD_PTR, DWORD_PTR) noexcept;

    UINT timerID_ = 0;
    int interval_ = 100;
    bool enabled_ = false;
    std::atomic<bool> busy_ = false; ///< A tick is posted, or its handler has not returned.
    std::atomic<int> missedTicks_ = 0;
    std::atomic<int> lastMissedTicks_ = 0;
    TQuickCustomTimer* nextRunning_ = nullptr;
};
