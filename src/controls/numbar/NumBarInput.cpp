#include "controls/numbar/NumBar.h"

#include "controls/common/DragPointer.h"
#include "controls/numbar/Knob.h"
#include "runtime/Rounding.h"

#include <utility>

namespace {

constexpr int FractionBits = 4;

} // namespace

void TNumBar::WndProc(TMessage& message) {
    if (message.Msg == WM_GETDLGCODE) {
        message.Result = DLGC_WANTARROWS;
        return;
    }
    const TWeak alive(this);
    TQuickBorderedControl::WndProc(message);
    if (!alive)
        return;

    switch (message.Msg) {
    case WM_SIZE: FollowClientSize(); break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: FocusChanged(message.Msg == WM_SETFOCUS); break;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(message.LParam) != ExistingHandle())
            EndTracking();
        break;
    default: break;
    }
}

std::optional<std::int64_t> TNumBar::KeyTarget(WORD key) const {
    const std::int64_t position = position_;
    switch (key) {
    case VK_PRIOR: return position - PageSize;
    case VK_NEXT: return position + PageSize;
    case VK_LEFT: return position - LineSize;
    case VK_RIGHT: return position + LineSize;
    case VK_HOME: return min_;
    case VK_END: return max_;
    case VK_INSERT: return (std::int64_t{min_} + max_) / 2;
    default: return std::nullopt;
    }
}

void TNumBar::KeyDown(WORD& key, TShiftState shift) {
    const TWeak alive(this);
    TQuickBorderedControl::KeyDown(key, shift);
    if (const auto target = alive ? KeyTarget(key) : std::nullopt) {
        key = 0;
        keyPending_ = true;
        UserMove(*target);
    }
}

void TNumBar::KeyUp(WORD& key, TShiftState shift) {
    const TWeak alive(this);
    TQuickBorderedControl::KeyUp(key, shift);
    // The loss of focus may have reported the release already.
    if (alive && KeyTarget(key) && std::exchange(keyPending_, false))
        OnRelease(this);
}

void TNumBar::FocusChanged(bool focused) {
    if (TabStop())
        Invalidate();
    // The key's release will go to someone else.
    if (std::exchange(keyPending_, false) && !focused)
        OnRelease(this);
}

void TNumBar::FocusIfTabStop() {
    if (TabStop())
        SetFocus();
}

void TNumBar::ArrowStep(const TNumBarButton& arrow) {
    UserMove(&arrow == arrowButtons_[0] ? std::int64_t{position_} - LineSize : std::int64_t{position_} + LineSize);
}

void TNumBar::MouseDown(TMouseButton button, TShiftState, TPoint at) {
    if (Tracking() || !knob_.Visible())
        return;
    grabOffset_ = 0;
    restingAt_.reset();
    StartTracking(button, at);
}

void TNumBar::GrabKnob(TMouseButton button, TPoint inKnob) {
    const TPoint at = knob_.BoundsRect().TopLeft() + inKnob;
    const bool slides = options_.Contains(nbSlideKnob);
    grabOffset_ = slides ? knobSize_ / 2 + 1 - Oriented(inKnob).X : 0;
    // A pixel can stand for many values, so mapping it back would move the position.
    restingAt_ = slides ? std::optional(Oriented(at).X) : std::nullopt;
    StartTracking(button, at);
}

void TNumBar::StartTracking(TMouseButton button, TPoint at) {
    if (!CanTrack(button))
        return;
    const TWeak alive(this);
    FocusIfTabStop();
    if (alive)
        SetMouseCapture(true);
    if (!alive)
        return;

    if (button != mbLeft) {
        HideMouseCursor(ClientToScreen(at));
        for (TNumBar* bar : {this, LinkedNumBar.Get()})
            if (bar)
                bar->dragSixteenths_ = std::int64_t{bar->position_} << FractionBits;
    }
    trackingButton_ = button;
    knob_.Invalidate();
    MouseMove({ssLeft}, at);
}

void TNumBar::MouseMove(TShiftState, TPoint at) {
    if (trackingButton_ == mbLeft)
        DragAbsolute(Oriented(at).X);
    else if (Tracking())
        DragRelative();
}

void TNumBar::DragAbsolute(int along) {
    const int travel = trackLength_ - knobSize_;
    if (restingAt_ == along || travel <= 0)
        return;
    restingAt_.reset();
    const std::int64_t pixels = along + grabOffset_ - trackStart_ - knobSize_ / 2;
    const auto scaled = static_cast<long double>(pixels * (std::int64_t{moveMax_} - moveMin_));
    UserMove(ClampPosition(RoundToInt64(scaled / travel + moveMin_)));
}

void TNumBar::DragRelative() {
    const TPoint delta = Oriented(-ReadMouseDelta());
    const TWeak linked = LinkedNumBar;
    UserMove(ClampPosition(Travel(delta.X)));
    if (linked)
        linked->UserMove(linked->Travel(delta.Y));
}

std::int64_t TNumBar::Travel(int pixels) {
    dragSixteenths_ += std::int64_t{pixels} * MoveSpeed;
    return dragSixteenths_ >> FractionBits;
}

void TNumBar::MouseUp(TMouseButton, TShiftState, TPoint) {
    SetMouseCapture(false);
}

void TNumBar::EndTracking() {
    if (std::exchange(trackingButton_, std::nullopt)) {
        knob_.Invalidate();
        OnRelease(this);
    }
    RestoreMouseCursor();
}
