#pragma once

#include "toolkit/Control.h"

#include <exception>
#include <string>
#include <string_view>

/// The part of a hint after the first "|", or all of it.
std::string_view GetLongHint(std::string_view hint);

/// What the module's windows have in common. It has no message loop: the host pumps.
class TApplication : public TObject {
public:
    HWND Handle = nullptr;        ///< The host's window, which owns our top-level windows and message boxes.
    TWeak<TControl> MouseControl; ///< The control last reported under the mouse.
    bool HostDrivesIdle = false;  ///< `Idle` leaves the mouse and the hint alone; the host calls for them.

    std::string Title = "Error"; ///< Of the message boxes.

    TNotifyEvent OnHint;
    TEvent<TObject*, bool&> OnIdle;                      ///< Clearing the flag asks to be called again at once.
    TEvent<int> OnHelp;                                  ///< Gets a help context number.
    TEvent<TObject*, const std::exception&> OnException; ///< Replaces the message box.

    const std::string& Hint() const { return hint_; }
    /// A different text fires `OnHint`.
    void SetHint(std::string_view hint);
    /// Sets the long part of `hint`, then puts the former hint back without an event.
    void AnnounceHint(std::string_view hint);

    /// Unless a control has the capture: takes the hint of the control under the pointer and, if that is another than
    /// before, tells the old one that the mouse has left and the new one that it has entered.
    void TrackMouse();

    /// For a modal loop that has run out of messages: fires `OnIdle`, whose failure is reported and not passed on, and
    /// runs the queued calls. True if there is nothing left to do but wait.
    bool Idle(TObject* sender);

    /// [any thread] Has the window thread make a call in its next `Idle`.
    static void Synchronize(TEvent<> call);

    void HelpContext(int context) const { OnHelp(context); }

    /// Shows the exception that is being handled to the user. Call it from a catch block.
    void HandleException(TObject* sender) noexcept;

private:
    void ShowException(TObject* sender, const std::exception& error);

    std::string hint_;
    bool showingException_ = false;
};

/// [window thread]
TApplication& Application();
void DoneApplication();

/// Runs an action. If it fails, the user is told and the caller goes on.
template <class Action>
void ReportingFailure(TObject* sender, Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        Application().HandleException(sender);
    }
}
