#pragma once

#include "runtime/FPUControl.h"
#include "toolkit/Application.h"

/// Marks, for its lifetime, that Windows has called into this module on the window thread.
class TCallbackScope {
public:
    /// `callersWord` is the x87 control word that the thread had when the call reached this module, before any mask.
    explicit TCallbackScope(std::uint16_t callersWord = FPUControlWord()) noexcept {
        if (depth_++ == 0)
            callersWord_ = callersWord;
    }
    TCallbackScope(const TCallbackScope&) = delete;
    TCallbackScope& operator=(const TCallbackScope&) = delete;
    ~TCallbackScope();

    /// Whether a window procedure, hook or modal loop of ours is waiting further up the stack to be returned to.
    static bool Active() { return depth_ > 0; }
    /// The `callersWord` of the outermost scope: the word that the host computes under, and would trap under.
    static std::uint16_t CallersControlWord() { return callersWord_; }

private:
    static inline int depth_ = 0;
    static inline std::uint16_t callersWord_ = NormalControlWord;
};

/// Runs the body of a window procedure or a hook. An exception would end the host's process if it left one of these,
/// so it is shown to the user instead. The host's thread may trap floating-point exceptions; the body does not.
template <class Action>
void RunCallback(Action&& action) noexcept {
    const TFPUExceptionMask mask;
    const TCallbackScope scope(mask.CallersWord());
    ReportingFailure(nullptr, action);
}
