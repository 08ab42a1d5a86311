/*
 * Wraps message removal, the minimize animation, window regions and the multimedia timer. The
 * timer functions share TimerPeriod, which remembers the request in force so that it can be ended
 * with the same number. The region functions work as a pair: one hides the window's contents, the
 * other brings them back.
 */
#include "support/WinTools.h"

#include "support/AllTools.h"
#include "toolkit/WinControl.h"

#include <mmsystem.h>

int TimerPeriod = NoTimerPeriod;

void RemovePendingMessage(UINT first, UINT last, HWND window) {
    // Windows hands out WM_QUIT whatever the range.
    MSG message;
    // PM_REMOVE has already taken the quit message out, so it is posted again with its exit code.
    // Nothing in the range was removed in that case.
    if (PeekMessageA(&message, window, first, last, PM_REMOVE) && message.message == WM_QUIT)
        PostQuitMessage(static_cast<int>(message.wParam));
}

void FlushMouseMessages(HWND window) {
    RemovePendingMessage(WM_MOUSEMOVE, WM_MOUSEWHEEL, window);
}

void FlushMouseMoveMessage(HWND window) {
    RemovePendingMessage(WM_MOUSEMOVE, WM_MOUSEMOVE, window);
}

bool GetMinimizeAnimation() {
    ANIMATIONINFO info{.cbSize = sizeof info, .iMinAnimate = 0};
    return SystemParametersInfoA(SPI_GETANIMATION, sizeof info, &info, 0) && info.iMinAnimate != 0;
}

bool SetMinimizeAnimation(bool animate) {
    ANIMATIONINFO info{.cbSize = sizeof info, .iMinAnimate = animate ? 1 : 0};
    return SystemParametersInfoA(SPI_SETANIMATION, sizeof info, &info, 0);
}

void ClearWindowRegion(TWinControl& control) {
    const HWND window = control.Handle();
    // The region becomes the window's only if the call succeeds.
    const HRGN region = CreateRectRgn(0, 0, 0, 0);
    // An empty region leaves nothing visible. After success the system owns the region, and
    // deleting it here would be wrong.
    if (!SetWindowRgn(window, region, FALSE))
        DeleteObject(region);
}

void RestoreWindowRegion(TWinControl& control) {
    const HWND window = control.Handle();
    // A null region removes the clipping, and TRUE invalidates the window, which gives
    // UpdateWindow something to paint.
    SetWindowRgn(window, nullptr, TRUE);
    UpdateWindow(window);
}

void SetTimerResolution(int period) {
    // Each timeBeginPeriod needs a timeEndPeriod with the same value, so the old request ends
    // before TimerPeriod changes.
    if (TimerPeriod >= 0)
        timeEndPeriod(TimerPeriod);
    TimerPeriod = period;
    if (TimerPeriod < 0)
        return;
    TIMECAPS device;
    // With a device range of 1 to 1000, a period of 0 becomes 1. If the query fails, the period is
    // requested unchanged.
    if (timeGetDevCaps(&device, sizeof device) == TIMERR_NOERROR)
        TimerPeriod = EnsureRange(period, static_cast<int>(device.wPeriodMin), static_cast<int>(device.wPeriodMax));
    timeBeginPeriod(TimerPeriod);
}

void DoneWinTools() {
    SetTimerResolution(NoTimerPeriod);
}
