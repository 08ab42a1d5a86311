#include "controls/numbar/NumBarButton.h"

#include "controls/numbar/NumBar.h"
#include "controls/timers/DelayedCall.h"

namespace {

// In milliseconds.
constexpr int FirstRepeatDelay = 250;
constexpr int RepeatInterval = 50;

} // namespace

TNumBarButton::TNumBarButton(TNumBar& bar) : bar_(bar) {
    StayDown = false;
    Options.Include(tbNoLostFocus);
    QuickFlags.Include(qpDesignHitTest);
}

TNumBarButton::~TNumBarButton() {
    CancelDelayedCall(Bind<&TNumBarButton::ArrowRepeat>(this));
}

void TNumBarButton::Paint() {
    if (!bar_.PaintButtonFace(Canvas, LocalRect().Rect(), ILIndex(), Down()))
        return;
    const auto arrow = [this](int offset, TColor color) {
        DrawTriangle(Canvas.Handle(), (Width() - 1) / 2 + offset, (Height() - 1) / 2 + offset, BarArrowSize,
                     static_cast<TTriangleDirection>(ILIndex()), static_cast<std::int32_t>(color));
    };
    const int sink = Down() ? 1 : 0;
    arrow(sink + 1, ShadeColor(Shade(), 0.75f));
    arrow(sink, clBlack);
}

void TNumBarButton::MouseDown(TMouseButton button, TShiftState shift, TPoint at) {
    if (button != mbLeft)
        return BeginDrag(button, shift, at);
    presses_.Include(mbLeft);
    const TWeak alive(this);
    bar_.FocusIfTabStop();
    if (alive)
        TQuickBtn::MouseDown(button, shift, at);
    if (!alive)
        return;
    // Started first, so that a handler of the step that releases or destroys the button also stops the repeat.
    StartDelayedCall(FirstRepeatDelay, Bind<&TNumBarButton::ArrowRepeat>(this));
    bar_.ArrowStep(*this);
}

void TNumBarButton::BeginDrag(TMouseButton button, TShiftState shift, TPoint at) {
    if (!bar_.CanTrack(button)) {
        presses_.Include(button);
        return;
    }
    const TWeak alive(this);
    // The bar takes the mouse over, so the release of a left press would never arrive here.
    if (Down())
        MouseUp(mbLeft, shift, at);
    if (alive)
        bar_.StartTracking(button, BoundsRect().TopLeft() + at);
}

void TNumBarButton::ArrowRepeat(TObject*) {
    DelayedCallTimer().SetInterval(RepeatInterval);
    bar_.ArrowStep(*this);
}

void TNumBarButton::MouseUp(TMouseButton button, TShiftState shift, TPoint at) {
    // A lost capture has reported the release already, and the real one still comes to the control under the pointer.
    const bool endsPress = presses_.Contains(button);
    presses_.Exclude(button);
    const TWeak bar(&bar_);
    TQuickBtn::MouseUp(button, shift, at);
    if (!endsPress)
        return;
    StopDelayedCall();
    if (bar)
        bar->OnRelease(bar);
}
