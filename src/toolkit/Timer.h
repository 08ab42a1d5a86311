#pragma once

#include "runtime/Event.h"
#include "toolkit/Component.h"
#include "toolkit/Win32.h"

/// A timer on Windows' timer messages: cheap, coarse, and never more than one tick behind. It starts disabled.
class TTimer : public TComponent {
public:
    ~TTimer() override;

    TNotifyEvent OnTimer;

    bool Enabled() const { return window_ != nullptr; }
    /// Throws `EOutOfResources` if Windows has no timer left.
    void SetEnabled(bool enabled);

    /// In milliseconds. Setting it starts the count anew.
    int Interval() const { return interval_; }
    void SetInterval(int interval);

    /// Fires the timer that a WM_TIMER names, if it is still running.
    static void Dispatch(std::uintptr_t id);

private:
    void Start();
    void Stop();

    int interval_ = 1000;
    HWND window_ = nullptr;
    TTimer* nextRunning_ = nullptr;
};
