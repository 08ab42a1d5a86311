#include "toolkit/Timer.h"

#include "toolkit/UtilityWindow.h"

#include <utility>

namespace {

/// A timer message may outlive its timer, so the number in it is only ever compared with those of this list.
TTimer* firstRunning = nullptr;

UINT_PTR IdOf(const TTimer* timer) {
    return reinterpret_cast<UINT_PTR>(timer);
}

} // namespace

TTimer::~TTimer() {
    Stop();
}

void TTimer::SetEnabled(bool enabled) {
    if (!enabled)
        Stop();
    else if (!Enabled())
        Start();
}

void TTimer::SetInterval(int interval) {
    interval_ = interval;
    if (Enabled()) {
        Stop();
        Start();
    }
}

void TTimer::Start() {
    HWND window = UtilityWindow();
    if (!SetTimer(window, IdOf(this), interval_, nullptr))
        throw EOutOfResources("Not enough timers available");
    window_ = window;
    nextRunning_ = std::exchange(firstRunning, this);
}

void TTimer::Stop() {
    if (!Enabled())
        return;
    KillTimer(std::exchange(window_, nullptr), IdOf(this));
    TTimer** place = &firstRunning;
    while (*place != this)
        place = &(*place)->nextRunning_;
    *place = nextRunning_;
}

void TTimer::Dispatch(std::uintptr_t id) {
    for (TTimer* timer = firstRunning; timer; timer = timer->nextRunning_)
        if (IdOf(timer) == id)
            return timer->OnTimer(timer);
}
