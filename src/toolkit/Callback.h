#pragma once

#include "runtime/FPUControl.h"
#include "toolkit/Application.h"

/// Marks, for its lifetime, that Windows has called into this module on the window thread.
class TCallbackScope {
public:
    TCallbackScope() noexcept { ++depth_; }
    TCallbackScope(const TCallbackScope&) = delete;
    TCallbackScope& operator=(const TCallbackScope&) = delete;
    ~TCallbackScope();

    /// Whether a window procedure, hook or modal loop of ours is waiting further up the stack to be returned to.
    static bool Active() { return depth_ > 0; }

private:
    static inline int depth_ = 0;
};

/// Runs the body of a window procedure or a hook. An exception would end the host's process if it left one of these,
/// so it is shown to the user instead. The host's thread may trap floating-point exceptions; the body does not.
template <class Action>
void RunCallback(Action&& action) noexcept {
    const TFPUExceptionMask mask;
    const TCallbackScope scope;
    ReportingFailure(nullptr, action);
}
