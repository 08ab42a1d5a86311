/*
 * Runs the application's idle work, hints, mouse tracking and failure reports. Other threads hand
 * calls to Synchronize, which queues them under a lock and returns without waiting; Idle later
 * takes the whole batch and runs it on its own thread. Idle also tracks the control under the
 * mouse, unless the host drives that, and this in turn updates the hint.
 */
#include "toolkit/Application.h"

#include "runtime/ProcessWide.h"
#include "runtime/ScopeExit.h"
#include "toolkit/Capture.h"
#include "toolkit/WinControl.h"

#include <utility>

namespace {

/// Calls that other threads have left for the window thread.
class TCallQueue {
public:
    void Add(TEvent<> call) {
        const auto lock = Lock();
        calls_.Get().push_back(call);
        // The empty message wakes a message loop that is waiting, so that it can go idle again.
        // Before the first Take no thread is known, and the call just waits in the queue.
        if (idleThread_ != 0)
            PostThreadMessageA(idleThread_, WM_NULL, 0, 0);
    }

    std::vector<TEvent<>> Take() {
        const auto lock = Lock();
        idleThread_ = GetCurrentThreadId();
        return std::exchange(calls_.Get(), {});
    }

    // Takes no lock, so no other thread may still be adding calls.
    void Free() { calls_.Reset(); }

private:
    TUniqueHandle<SRWLOCK*, ReleaseSRWLockExclusive> Lock() {
        AcquireSRWLockExclusive(&lock_);
        return TUniqueHandle<SRWLOCK*, ReleaseSRWLockExclusive>(&lock_);
    }

    SRWLOCK lock_ = SRWLOCK_INIT;
    TProcessWide<std::vector<TEvent<>>> calls_;
    DWORD idleThread_ = 0;
};

constinit TCallQueue callQueue;
constinit TProcessWide<TApplication> application;

} // namespace

std::string_view GetLongHint(std::string_view hint) {
    // Only the first bar counts: "Open|Opens a file" gives "Opens a file". The result points into
    // the argument's text.
    const std::size_t bar = hint.find('|');
    return bar == std::string_view::npos ? hint : hint.substr(bar + 1);
}

void TApplication::SetHint(std::string_view hint) {
    if (hint == hint_)
        return;
    hint_ = hint;
    OnHint(this);
}

void TApplication::AnnounceHint(std::string_view hint) {
    // The former hint comes back without an OnHint, so listeners keep the announced text until the
    // hint next changes.
    const TScopeExit restore([this, former = hint_]() mutable { hint_ = std::move(former); });
    SetHint(GetLongHint(hint));
}

void TApplication::TrackMouse() {
    if (GetCaptureControl())
        return;
    const TWeak control(FindDragTarget(CursorPos()));
    if (control)
        SetHint(control->Hint);
    if (control == MouseControl)
        return;
    if (MouseControl)
        MouseControl->Perform(CM_MOUSELEAVE);
    MouseControl = control;
    // Tested again, because the hint event and the leave message run other code that may have
    // cleared the weak reference.
    if (control)
        control->Perform(CM_MOUSEENTER);
}

bool TApplication::Idle(TObject* sender) {
    if (!HostDrivesIdle)
        TrackMouse();
    bool done = true;
    ReportingFailure(sender, [&] { OnIdle(sender, done); });
    // The lock is free again before the calls run, so a call may itself use Synchronize. What it
    // adds waits for the next Idle.
    const std::vector<TEvent<>> calls = callQueue.Take();
    for (const TEvent<>& call : calls)
        ReportingFailure(sender, call);
    // A batch that ran makes the result false, whatever OnIdle decided.
    return done && calls.empty();
}

void TApplication::Synchronize(TEvent<> call) {
    callQueue.Add(call);
}

void TApplication::HandleException(TObject* sender) noexcept {
    try {
        try {
            // Rethrows the exception being handled to learn its type. Outside a catch block this
            // would end the program.
            throw;
        } catch (const std::exception& error) {
            ShowException(sender, error);
        }
    } catch (...) {
        // Not one of ours, or the report itself has failed. There is nobody left to tell.
    }
}

void TApplication::ShowException(TObject* sender, const std::exception& error) {
    if (OnException)
        return OnException(sender, error);
    // The box pumps messages, so a paint that fails would otherwise open one box after another.
    if (std::exchange(showingException_, true))
        return;
    ReleaseCapture();
    // A destroyed window as owner would make the box fail, so it then opens without one.
    MessageBoxA(IsWindow(Handle) ? Handle : nullptr, error.what(), Title.c_str(), MB_OK | MB_ICONERROR);
    showingException_ = false;
}

TApplication& Application() {
    return application.Get();
}

void DoneApplication() {
    callQueue.Free();
    application.Reset();
}
