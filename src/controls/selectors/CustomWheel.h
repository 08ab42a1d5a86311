#pragma once

#include "controls/selectors/CustomSelector.h"

#include <span>
#include <vector>

/// Those without a comment are stored, and have no effect on these knobs.
enum TWheelOption {
    wwAutoSize,
    wwShadow,
    wwBorder,
    wwBigLine, ///< A `TLineWheel` draws a thick line.
    wwPause,   ///< The default value is a pause.
    wwNoPress,
    wwIncMode, ///< A press at the top or bottom edge steps the value until it is released.
    wwNoMouseRelocation,
    wwNeedRelease, ///< `OnRelease` also follows a drag that ends on the value where it began.
    wwNoVisSmoothing,
};
using TWheelOptions = TSet<TWheelOption>;

constexpr const char* EnumNames(TWheelOption) {
    return "wwAutoSize wwShadow wwBorder wwBigLine wwPause wwNoPress wwIncMode wwNoMouseRelocation wwNeedRelease "
           "wwNoVisSmoothing";
}

/// A knob's behaviour, without its look. Any button drags it up and down, with the pointer hidden; Alt or the middle
/// button resets it to its default.
///
/// A drag counts in sub-steps, 16 × `SlowMotionDiv` to one unit of the value. They are not clamped, so an overshoot has
/// to be travelled back.
class TCustomWheel : public TCustomSelector {
public:
    TCustomWheel();
    /// Ends a drag as a release would, with its events.
    ~TCustomWheel() override;

    TWeak<TCustomWheel> LinkedWheel; ///< Follows the horizontal travel of this knob's drags.
    int MoveSpeed = 32;              ///< Sub-steps for each pixel in slow motion.

    TWheelOptions Options() const { return options_; }
    void SetOptions(TWheelOptions options);

    /// The normal speed is this many times slow motion, 1..256.
    int SlowMotionDiv() const { return slowMotionDiv_; }
    void SetSlowMotionDiv(int divisor);

    /// The button that the user is expected to drag with. Ctrl, or the other button, selects slow motion.
    TMouseButton MouseButton() const { return mouseButton_; }
    void SetMouseButton(TMouseButton button) { mouseButton_ = button; }
    TShiftState SlowMotionShift() const { return {ssCtrl, mouseButton_ == mbLeft ? ssRight : ssLeft}; }

    /// How far beyond its bounds, on either side, the knob answers the mouse.
    int HotSideX() const { return hotSide_.X; }
    void SetHotSideX(int pixels);
    int HotSideY() const { return hotSide_.Y; }
    void SetHotSideY(int pixels);

    /// The values, ascending, that a drag sticks to for a while, unless it began with Shift or Ctrl.
    const std::vector<int>& Pauses() const { return pauses_; }
    void SetPauses(std::span<const int> pauses) { pauses_ = std::vector(pauses.begin(), pauses.end()); }

    bool Pressed() const { return pressed_; }

    /// With `wwPause`, a default replaces the `Pauses`.
    void SetDefaultValue(int value) override;
    /// Repaints first, then fires `OnChange`.
    void SetValueEx(int value, bool notify) override;

    void DefineProperties(TFiler& filer) override;

protected:
    /// Goes on with the drag, by pixels of travel.
    virtual void MoveBy(int delta, TShiftState shift);
    virtual void ValueChanged() = 0;
    virtual void SetPressed(bool pressed) { pressed_ = pressed; }
    /// The milliseconds before the first repeat of `wwIncMode`, or between the later ones.
    virtual int GetRepeatInterval(bool /*first*/) const { return 25; }

    void UpdateClientRect() override;
    void MouseDown(TMouseButton button, TShiftState shift, TPoint at) override;
    void MouseMove(TShiftState shift, TPoint at) override;
    void MouseUp(TMouseButton button, TShiftState shift, TPoint at) override;

private:
    void ResetByClick(TMouseButton button, TShiftState shift, TPoint at);
    void Press(TMouseButton button, TShiftState shift, TPoint at);
    void FollowPointer(TShiftState shift);

    int StepsPerUnit() const { return slowMotionDiv_ * 16; }
    std::int64_t ValueToPosition(int value) const;
    std::int64_t PauseWidth() const;
    std::span<const int> ActivePauses() const;
    void SyncPosition();
    std::int64_t PositionWithoutPauses() const;

    void FindIncBand(int y);
    void ShowIncCursor() const;
    void StepValue();
    void RepeatStep(TObject* sender);

    TWheelOptions options_ = {wwAutoSize};
    TMouseButton mouseButton_ = mbLeft;
    int slowMotionDiv_ = 4;
    TPoint hotSide_;
    std::vector<int> pauses_;
    std::int64_t dragPosition_ = 0; ///< In sub-steps from `Min`, with the pauses' zones.
    int incDirection_ = 0;          ///< 1 in the upper band of `wwIncMode`, -1 in the lower.
    bool inPause_ = false;          ///< The drag began on a pause, and stands at the upper end of its zone.
    bool pressed_ = false;
};
