#include "toolkit/Capture.h"

#include "runtime/ScopeExit.h"
#include "toolkit/WinControl.h"

#include <climits>
#include <utility>

namespace {

/// A dying control gives up the capture, so this never dangles.
TControl* captor = nullptr;
bool captorOwnsRightButton = false;
/// While a loser hears of its loss, the capture is someone else's and not its to release.
bool reportingLoss = false;

/// Outside any control, even one that answers the mouse beyond its bounds.
constexpr TPoint Nowhere = {SHRT_MIN, SHRT_MIN};

} // namespace

TControl* GetCaptureControl() {
    return captor ? captor : FindControl(GetCapture());
}

void SetCaptureControl(TControl* control) {
    TMouseCapture::Assign(control);
}

void CaptureRightButton(TControl& control) {
    SetCaptureControl(&control);
    captorOwnsRightButton = captor == &control;
}

void ReleaseRightButton(TControl& control) {
    if (captor == &control)
        SetCaptureControl(nullptr);
    else if (!reportingLoss)
        ReleaseCapture(); // Whoever holds it hears of the loss, the right button's owner included.
}

TControl* RightCaptureOwner() {
    return captorOwnsRightButton ? captor : nullptr;
}

void TMouseCapture::Assign(TControl* control) {
    if (control && control == captor)
        return;
    HWND window = control && control->WindowControl() ? control->WindowControl()->Handle() : nullptr;
    if (!window || window == GetCapture()) {
        if (captor)
            captor->heldButtons_ = {};
        if (captor && window)
            captor->clicked_ = false;
        captor = window ? control : nullptr;
        captorOwnsRightButton = false;
        if (!window && !reportingLoss)
            ReleaseCapture();
        return;
    }
    const TWeak heir(control);
    SetCapture(window);
    captor = GetCapture() == window ? heir.Get() : nullptr;
}

void TMouseCapture::CancelWithin(const TControl& control) {
    for (const TControl* holder = GetCaptureControl(); holder; holder = holder->Parent()) {
        if (holder == &control) {
            ReleaseCapture();
            return;
        }
    }
}

void TMouseCapture::CancelMode(TWinControl& window) {
    const auto end = [](TControl& control) {
        if (&control != captor)
            control.heldButtons_ = {};
    };
    end(window);
    for (TControl* control : window.Controls())
        if (control->WindowControl() == &window)
            end(*control);
}

void TMouseCapture::Lost(const TWinControl& window) {
    if (!captor || captor->WindowControl() != &window)
        return;
    const TWeak loser(std::exchange(captor, nullptr));
    TSet<TMouseButton> held = std::exchange(loser->heldButtons_, {});
    if (std::exchange(captorOwnsRightButton, false))
        held.Include(mbRight);
    loser->clicked_ = false;

    const TScopeExit restore([former = std::exchange(reportingLoss, true)] { reportingLoss = former; });
    for (const TMouseButton button : {mbLeft, mbRight, mbMiddle})
        if (loser && held.Contains(button))
            loser->ButtonUp(button, {}, Nowhere);
}
