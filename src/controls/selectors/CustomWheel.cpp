/*
 * Turns presses and mouse travel into value changes. MouseDown either resets the knob or calls
 * Press, which notes the starting value and then syncs a drag position or starts a repeating step;
 * MouseMove feeds MoveBy, and MouseUp undoes what Press set up. A drag accumulates sub-steps and
 * derives the value from them, so small movements add up. Handlers may destroy the knob or end the
 * press, hence the weak references and the tests of pressed_.
 */
#include "controls/selectors/CustomWheel.h"

#include "controls/common/DragPointer.h"
#include "controls/timers/DelayedCall.h"
#include "support/AllTools.h"
#include "toolkit/Callback.h"
#include "toolkit/Capture.h"
#include "toolkit/Filer.h"

#include <optional>

namespace {

constexpr int PausePixels = 20;
constexpr int IncBandHeight = 4;

// There is one mouse, so these belong to whichever knob is held, and to its linked knob.
std::optional<int> WheelStartValue;
bool WheelNoPauses = false;

} // namespace

TCustomWheel::TCustomWheel() {
    SetBounds(0, 0, 29, 29);
    SetMax(65536);
}

TCustomWheel::~TCustomWheel() {
    BeginDestruction();
    // Derived overrides are gone by now, so this class's own MouseUp ends the drag; otherwise the
    // pointer would stay hidden.
    if (pressed_)
        RunCallback([this] { TCustomWheel::MouseUp(mbLeft, {}, {}); });
}

void TCustomWheel::SetOptions(TWheelOptions options) {
    options_ = options;
    // Applies the default again, so that wwPause takes effect whichever of the two is set first.
    SetDefaultValue(DefaultValue());
}

void TCustomWheel::SetSlowMotionDiv(int divisor) {
    slowMotionDiv_ = EnsureRange(divisor, 1, 256);
}

void TCustomWheel::SetHotSideX(int pixels) {
    hotSide_.X = pixels;
    UpdateClientRect();
}

void TCustomWheel::SetHotSideY(int pixels) {
    hotSide_.Y = pixels;
    UpdateClientRect();
}

void TCustomWheel::SetDefaultValue(int value) {
    TCustomSelector::SetDefaultValue(value);
    if (options_.Contains(wwPause) && value != NoDefaultValue)
        SetPauses({&value, 1});
}

void TCustomWheel::SetValueEx(int value, bool notify) {
    // The destructor's events can get here, when there is no `ValueChanged` left to call.
    if (!StoreClampedValue(value) || Destroying())
        return;
    const TWeak alive(this);
    ValueChanged();
    if (alive && notify)
        OnChange(this);
}

void TCustomWheel::DefineProperties(TFiler& filer) {
    TCustomSelector::DefineProperties(filer);
    DefineValueProperties(filer);
    filer.Property("Options", this, &TCustomWheel::SetOptions);
    filer.Field("MoveSpeed", MoveSpeed);
    filer.Property("SlowMotionDiv", this, &TCustomWheel::SetSlowMotionDiv);
    filer.Field("LinkedWheel", LinkedWheel);
    filer.Property("Min", this, &TCustomWheel::SetMin);
    filer.Property("Max", this, &TCustomWheel::SetMax);
    filer.Field("OnRelease", OnRelease);
    filer.Field("MouseButton", mouseButton_);
    filer.Property("HotSideX", this, &TCustomWheel::SetHotSideX);
    filer.Property("HotSideY", this, &TCustomWheel::SetHotSideY);
}

void TCustomWheel::UpdateClientRect() {
    TCustomSelector::UpdateClientRect();
    InflateRectBy(StoredClientRect, hotSide_.X, hotSide_.Y);
}

void TCustomWheel::MouseDown(TMouseButton button, TShiftState shift, TPoint at) {
    const TWeak alive(this);
    TCustomSelector::MouseDown(button, shift, at);
    // A handler that ran a dialog, say, may have ended the press already.
    if (!alive || !Held(button) || (button == mbRight && PopupMenu))
        return;
    if (shift.ContainsAny({ssAlt, ssMiddle}) && DefaultValue() != NoDefaultValue)
        ResetByClick(button, shift, at);
    else
        Press(button, shift, at);
}

void TCustomWheel::MouseMove(TShiftState shift, TPoint at) {
    const TWeak alive(this);
    if (MouseCapture()) {
        if (pressed_ && incDirection_ == 0)
            FollowPointer(shift);
    } else if (options_.Contains(wwIncMode)) {
        // The band is looked up only while the mouse is free, so a press keeps its direction until
        // the release.
        FindIncBand(at.Y);
    }
    if (alive)
        TCustomSelector::MouseMove(shift, at);
}

void TCustomWheel::MouseUp(TMouseButton button, TShiftState shift, TPoint at) {
    RestoreMouseCursor();
    if (incDirection_ != 0) {
        ShowIncCursor();
        StopDelayedCall();
        incDirection_ = 0;
    }

    const TWeak alive(this);
    // Emptied before the handler runs. A reset by click sets no start value, so its MouseUp does
    // not fire OnRelease again after ResetToDefault.
    const std::optional<int> startValue = std::exchange(WheelStartValue, std::nullopt);
    if (startValue && (Value() != *startValue || options_.Contains(wwNeedRelease)))
        OnRelease(this);
    if (!alive)
        return;
    ReleaseRightButton(*this);
    SetPressed(false);
    if (alive)
        TCustomSelector::MouseUp(button, shift, at);
}

void TCustomWheel::ResetByClick(TMouseButton button, TShiftState shift, TPoint at) {
    const TWeak alive(this);
    ResetToDefault();
    if (alive)
        MouseUp(button, shift, at);
}

void TCustomWheel::Press(TMouseButton button, TShiftState shift, TPoint at) {
    if (button == mbRight)
        CaptureRightButton(*this);
    else
        SetMouseCapture(true);
    // Has to be settled before SyncPosition, and stays for the whole drag: the position includes
    // the pauses' zones, and would jump if they came or went.
    WheelNoPauses = shift.ContainsAny({ssShift, ssCtrl});
    WheelStartValue = Value();

    const TWeak alive(this);
    SetPressed(true);
    if (!alive || !pressed_)
        return;

    // In a band, each of two quick clicks is a step.
    ControlStyle.Put(csDoubleClicks, incDirection_ == 0);
    HideMouseCursor(ClientToScreen(at));
    if (incDirection_ == 0) {
        SyncPosition();
        if (LinkedWheel)
            LinkedWheel->SyncPosition();
    } else {
        // The timer starts first, because StepValue fires OnChange, which may end the press or
        // destroy the knob.
        StartDelayedCall(GetRepeatInterval(true), Bind<&TCustomWheel::RepeatStep>(this));
        StepValue();
    }
}

void TCustomWheel::FollowPointer(TShiftState shift) {
    const TWeak alive(this);
    const TPoint delta = ReadMouseDelta();
    MoveBy(delta.Y, shift);
    if (alive && pressed_ && LinkedWheel)
        LinkedWheel->MoveBy(-delta.X, shift);
}

void TCustomWheel::MoveBy(int delta, TShiftState shift) {
    if (delta == 0)
        return;
    // With the defaults, 32 and 4, a pixel is 128 sub-steps, or two units of 64; in slow motion it
    // is 32, half a unit.
    const int gear = shift.ContainsAny(SlowMotionShift()) ? 1 : slowMotionDiv_;
    const std::int64_t steps = std::int64_t{delta} * MoveSpeed * gear;
    dragPosition_ += steps;
    // A drag that begins on a pause leaves it at once, downwards as well.
    if (std::exchange(inPause_, false) && steps < 0)
        dragPosition_ -= PauseWidth();
    SetValueEx(ClampToInt(PositionWithoutPauses() / StepsPerUnit() + Min()), true);
}

std::int64_t TCustomWheel::ValueToPosition(int value) const {
    return (std::int64_t{value} - Min()) * StepsPerUnit();
}

std::int64_t TCustomWheel::PauseWidth() const {
    // 20 pixels of travel at normal speed, and slowMotionDiv_ times as many in slow motion.
    return std::int64_t{MoveSpeed} * slowMotionDiv_ * PausePixels;
}

std::span<const int> TCustomWheel::ActivePauses() const {
    return WheelNoPauses ? std::span<const int>() : pauses_;
}

void TCustomWheel::SyncPosition() {
    dragPosition_ = ValueToPosition(Value());
    inPause_ = false;
    for (const int pause : ActivePauses()) {
        // With Min 0 and a pause of 10, a drag that starts on 10 stands at 640 + 2560 = 3200, the
        // zone's upper end, so the next pixel upwards already changes the value. Downwards MoveBy
        // takes off the whole zone: 3200 - 128 - 2560 = 512, which is 8.
        if (pause <= Value())
            dragPosition_ += PauseWidth();
        if (pause == Value())
            inPause_ = true;
    }
}

std::int64_t TCustomWheel::PositionWithoutPauses() const {
    std::int64_t position = dragPosition_;
    // Relies on ascending pauses: each zone that lies behind is taken off before the next start is
    // compared. Within a zone its start is returned, so with a pause of 10 and the default speeds,
    // 640 to 3199 all give 10.
    for (const int pause : ActivePauses()) {
        const std::int64_t start = ValueToPosition(pause);
        if (position < start + PauseWidth())
            return std::min(position, start);
        position -= PauseWidth();
    }
    return position;
}

void TCustomWheel::FindIncBand(int y) {
    // The bands lie within the enlarged client rectangle. If that goes from 0 to 29, rows 0 to 3
    // step up and those from 25 on step down.
    if (y < StoredClientRect.Top + IncBandHeight)
        incDirection_ = 1;
    else
        incDirection_ = y < StoredClientRect.Bottom - IncBandHeight ? 0 : -1;
    if (incDirection_ != 0)
        ShowIncCursor();
}

void TCustomWheel::ShowIncCursor() const {
    SetCursor(Screen().CursorHandle(incDirection_ > 0 ? crSelUp : crSelDown));
}

void TCustomWheel::StepValue() {
    // The default speed of 32 gives steps of 2; speeds below 16 still step by 1.
    const std::int64_t step = IntMax(MoveSpeed / 16, 1);
    SetValueEx(ClampToInt(Value() + step * incDirection_), true);
}

void TCustomWheel::RepeatStep(TObject*) {
    const TWeak alive(this);
    StepValue();
    if (alive)
        DelayedCallTimer().SetInterval(GetRepeatInterval(false));
}
