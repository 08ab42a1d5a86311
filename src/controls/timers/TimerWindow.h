#pragma once

#include "toolkit/Win32.h"

class TQuickCustomTimer;

/// A timer's tick, with the timer in WParam.
inline constexpr UINT TickMessage = 0x8FFC;

/// The hidden window that all multimedia timers post their ticks to. It knows which timers are running, and takes no
/// other WParam for a timer: anyone can post to a window.
class TTimerWindow {
public:
    /// Null before the first start and after `Release`.
    static HWND Handle();

    /// Makes the window if need be. False if Windows refuses it.
    static bool Add(TQuickCustomTimer& timer);
    /// Also takes the timer's ticks out of the queue.
    static void Remove(TQuickCustomTimer& timer);

    /// [any thread]
    static void PostTick(TQuickCustomTimer& timer) noexcept;

    /// Disables the running timers and destroys the window.
    static void Release();

private:
    static bool EnsureTimerWindow();
    static void ForgetTimerWindow();
    static TQuickCustomTimer* FindRunning(WPARAM address);
    static void PurgeTimerMessages();
    static LRESULT CALLBACK TimerWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
};
