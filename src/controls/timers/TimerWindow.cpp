/*
 * Carries ticks from the timer thread to the window thread through one hidden window. Running
 * timers form a linked list through their own `nextRunning_`, and a tick message carries a timer's
 * address. That address is looked up in the list before it is used, so one that belongs to no
 * running timer is ignored. The list has no lock and stays with the window thread; `PostTick`
 * touches only the atomic window handle and the timer's `busy_`.
 */
#include "controls/timers/TimerWindow.h"

#include "controls/QuickLists.h"
#include "controls/timers/QuickCustomTimer.h"
#include "toolkit/Callback.h"
#include "toolkit/Module.h"

#include <optional>

namespace {

constexpr const char* ClassName = "TTimerWindow";

std::atomic<HWND> TimerWindow = nullptr;
TQuickCustomTimer* firstRunning = nullptr;

} // namespace

HWND TTimerWindow::Handle() {
    return TimerWindow;
}

bool TTimerWindow::Add(TQuickCustomTimer& timer) {
    if (!EnsureTimerWindow())
        return false;
    timer.nextRunning_ = std::exchange(firstRunning, &timer);
    return true;
}

void TTimerWindow::Remove(TQuickCustomTimer& timer) {
    // `link` points at the pointer to change, so the first timer needs no case of its own.
    for (TQuickCustomTimer** link = &firstRunning; *link; link = &(*link)->nextRunning_) {
        if (*link == &timer) {
            *link = timer.nextRunning_;
            break;
        }
    }
    PurgeTimerMessages();
}

void TTimerWindow::PostTick(TQuickCustomTimer& timer) noexcept {
    HWND window = TimerWindow;
    // Without a message no handler will run to clear the flag, and a `NoOverflow` timer would stay
    // silent from then on.
    if (!window || !PostMessageA(window, TickMessage, reinterpret_cast<WPARAM>(&timer), 0))
        timer.busy_ = false;
}

void TTimerWindow::Release() {
    // Disabling a timer takes it out of the list through `Remove`, which moves `firstRunning` on.
    while (firstRunning)
        firstRunning->SetEnabled(false);
    // The handle is cleared first, so `TimerWindowProc` does not take this destruction for someone
    // else's.
    if (HWND window = TimerWindow.exchange(nullptr))
        DestroyWindow(window);
}

bool TTimerWindow::EnsureTimerWindow() {
    if (!TimerWindow) {
        RegisterWindowClass(ClassName, TimerWindowProc, 0, nullptr);
        TimerWindow = CreateWindowExA(0, ClassName, "", 0, 0, 0, 0, 0, nullptr, nullptr, ModuleInstance(), nullptr);
    }
    return TimerWindow != nullptr;
}

// Someone else has destroyed the window, and its waiting ticks with it.
void TTimerWindow::ForgetTimerWindow() {
    TimerWindow = nullptr;
    for (TQuickCustomTimer* timer = firstRunning; timer; timer = timer->nextRunning_)
        timer->busy_ = false;
}

TQuickCustomTimer* TTimerWindow::FindRunning(WPARAM address) {
    TQuickCustomTimer* timer = firstRunning;
    while (timer && reinterpret_cast<WPARAM>(timer) != address)
        timer = timer->nextRunning_;
    return timer;
}

// A queue cannot be searched by WParam: all ticks come out, and those of running timers go back in.
void TTimerWindow::PurgeTimerMessages() {
    HWND window = TimerWindow;
    if (!window)
        return;
    TQuickList<WPARAM> others(false);
    std::optional<int> exitCode;
    for (MSG message; PeekMessageA(&message, window, TickMessage, TickMessage, PM_REMOVE | PM_QS_POSTMESSAGE);) {
        if (message.message == WM_QUIT) // It passes every filter.
            exitCode = static_cast<int>(message.wParam);
        else if (FindRunning(message.wParam))
            others.Add(message.wParam);
    }
    while (others.Count() > 0) {
        // Looked up once more, as a message sent in during the peeking may have stopped the timer.
        if (TQuickCustomTimer* timer = FindRunning(others.Pop()))
            PostTick(*timer);
    }
    // The loop above took the quit message out of the queue, so it has to be posted again for the
    // message loop to see it.
    if (exitCode)
        PostQuitMessage(*exitCode);
}

LRESULT CALLBACK TTimerWindow::TimerWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCDESTROY && window == TimerWindow)
        ForgetTimerWindow();
    if (msg != TickMessage)
        return DefWindowProcA(window, msg, wParam, lParam);
    if (TQuickCustomTimer* timer = FindRunning(wParam))
        RunCallback([timer] { timer->HandleTick(); });
    return 0;
}
