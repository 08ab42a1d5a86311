/*
 * Runs a bar with a track, a knob and two arrow buttons. position_ is the real value, while
 * displayPosition_ holds a trailing one as long as smoothing runs. Changes of size, options or
 * orientation go through UpdateLayout, which divides the length between arrows and track, to
 * UpdateKnob, which sizes the knob and places it again; a new range joins at UpdateKnob. Lengths
 * are worked out as if the bar lay flat and turned by Oriented. Event handlers may destroy the
 * bar, so a weak reference is tested after calls that can run them.
 */
#include "controls/numbar/NumBar.h"

#include "controls/buttons/Animation.h"
#include "controls/common/DragPointer.h"
#include "controls/numbar/Knob.h"
#include "controls/numbar/NumBarButton.h"
#include "runtime/Rounding.h"
#include "support/AllTools.h"
#include "toolkit/Filer.h"

namespace {

constexpr TBtnFrameStyle FrameStyle = FS_Tav3D;
constexpr int ShortestKnob = 22;
constexpr int NumberPadding = 16;
constexpr double SmootherShape = 0.999;

} // namespace

TNumBar::TNumBar() : knob_(Own<TKnob>(*this)) {
    ControlStyle = ControlStyle - csAcceptsControls - csSetCaption + csDesignInteractive;
    SetColor(clBtnFace);
    TFont bold = Font();
    bold.Style = {fsBold};
    SetFont(bold);
    knob_.SetParent(this);
}

TNumBar::~TNumBar() {
    RemoveAnimation(this);
    // The hidden pointer belongs to the whole process, so a bar destroyed in the middle of a drag
    // has to bring it back.
    if (Tracking())
        RestoreMouseCursor();
    trackingButton_.reset();
    BeginDestruction();
}

void TNumBar::SetMin(int min) {
    if (min != min_)
        SetRange(min, max_);
}

void TNumBar::SetMax(int max) {
    if (max != max_)
        SetRange(min_, max);
}

void TNumBar::SetRange(int min, int max) {
    min_ = min;
    // A maximum below the minimum is raised to it: 5 and 3 give the range 5 to 5, which disables
    // the bar below.
    max_ = IntMax(min, max);
    const TWeak alive(this);
    // A new range also resets the move range to its full width, so a narrower one must be set
    // afterwards.
    SetMoveRange(min_, max_);
    if (!alive)
        return;
    // A trailing value outside the new range restarts at the nearest limit, along with the
    // smoother's state, instead of gliding in from outside.
    if (displayPosition_ && !InRange(*displayPosition_, min_, max_)) {
        displayPosition_ = ClampPosition(*displayPosition_);
        ResetSmoother(smootherState_, *displayPosition_);
    }
    SetEnabled(min_ < max_);
}

void TNumBar::SetMoveRange(int min, int max) {
    // The knob's limits cannot reach beyond the range itself.
    moveMin_ = IntMax(min_, min);
    moveMax_ = IntMin(max_, max);
    UpdateKnob();
}

int TNumBar::ClampPosition(std::int64_t position) const {
    return static_cast<int>(std::clamp<std::int64_t>(position, min_, max_));
}

int TNumBar::FixPosition(std::int64_t position) const {
    if (!options_.Contains(nbEndless))
        return ClampPosition(position);
    // Wraps round in 64 bits, as the full int range has more values than an int can count. In 0 to
    // 359, 360 becomes 0. For -1 the remainder is -1, and adding the count makes it 359; the
    // second remainder brings results that were not negative back below the count.
    const std::int64_t count = std::int64_t{max_} - min_ + 1;
    return static_cast<int>(min_ + ((position - min_) % count + count) % count);
}

void TNumBar::SetPosition(int position) {
    position_ = FixPosition(position);
    PlaceAlong(knob_, KnobOffset(), knobSize_ + 2);
    if (options_.Contains(nbShowNumber))
        SetText(std::to_string(position_));
}

void TNumBar::SetPositionEx(std::int64_t position, bool notify, bool smooth) {
    const int former = position_;
    SetPosition(FixPosition(position));
    // Pushing against a limit ends here, without an event.
    if (position_ == former)
        return;

    const TWeak alive(this);
    if (!smooth || smoothingTime_ == 0 || !NumBarSmoothing) {
        StopSmoothing();
    } else if (!displayPosition_) {
        // The glide starts from the former value. If one is running already, nothing is restarted:
        // SmoothStep reads position_ at each tick and so simply heads for the new target.
        displayPosition_ = former;
        ResetSmoother(smootherState_, former);
        AddAnimation(Bind<&TNumBar::SmoothStep>(this));
    }
    if (alive && options_.Contains(nbUpdateOnChange))
        Update();
    if (alive && notify)
        OnChange(this);
}

int TNumBar::GetDisplayPosition() const {
    return displayPosition_ ? ClampPosition(*displayPosition_) : position_;
}

void TNumBar::SetSmoothingTime(int milliseconds) {
    smoothingTime_ = milliseconds;
    // The smoother counts in timer ticks: 200 ms at an interval of 20 ms are 10 ticks. IntMax
    // prevents a division by zero.
    const double ticks = static_cast<double>(milliseconds) / IntMax(AnimationInterval(), 1);
    InitSmoother(smootherSettings_, smOnePole, ticks, SmootherShape);
}

void TNumBar::SmoothStep() {
    const std::optional<int> former = displayPosition_;
    const int missedTicks = AnimationTimer() ? AnimationTimer()->LastMissedTicks() : 0;
    // Makes up for ticks the timer missed, so the glide takes its set time: after two missed ones
    // the smoother advances three steps.
    for (int tick = 0; tick <= missedTicks; ++tick)
        displayPosition_ = RoundToInt(Smooth(smootherSettings_, smootherState_, position_));

    const TWeak alive(this);
    // Steps too small to change the rounded value stay silent.
    if (displayPosition_ != former)
        OnChange(this);
    // Compared after the event, because the handler may have set a new target, for which the glide
    // must go on.
    if (alive && displayPosition_ == position_)
        StopSmoothing();
}

void TNumBar::StopSmoothing() {
    if (displayPosition_)
        RemoveAnimation(this);
    displayPosition_.reset();
}

void TNumBar::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    knob_.Invalidate();
}

void TNumBar::SetOptions(TNumBarOptions options) {
    options_ = options;
    // Removes a number left from the former options; with nbShowNumber the next SetPosition writes
    // it again.
    SetText({});
    UpdateArrowButtons();
}

void TNumBar::SetOrientation(TTrackBarOrientation orientation) {
    orientation_ = orientation;
    UpdateArrowButtons();
}

void TNumBar::SetArrowsWidth(int width) {
    arrowsWidth_ = width;
    UpdateLayout();
}

void TNumBar::UpdateArrowButtons() {
    int direction = orientation_ == trVertical ? tdUp : tdLeft;
    for (TNumBarButton*& arrow : arrowButtons_) {
        if (options_.Contains(nbHideArrows)) {
            // The slot is emptied before the button is freed, so nothing that runs meanwhile finds
            // it there.
            FreeComponent(std::exchange(arrow, nullptr));
            continue;
        }
        if (!arrow) {
            arrow = &Own<TNumBarButton>(*this);
            arrow->SetParent(this);
        }
        // Relies on the second arrow's direction having the number right after the first one's.
        arrow->SetILIndex(direction++);
    }
    UpdateLayout();
}

TRect TNumBar::Stretch(int start, int length) const {
    const TPoint corner = Oriented({start, 0});
    // The inner Oriented yields the bar's thickness. In a vertical bar of 20 by 100, a start of 10
    // and a length of 30 give a part at (0, 10), 20 wide and 30 high.
    const TPoint size = Oriented({length, Oriented({ClientWidth(), ClientHeight()}).Y});
    return TArea{corner.X, corner.Y, size.X, size.Y}.Rect();
}

void TNumBar::PlaceAlong(TControl& part, int start, int length) {
    const TRect bounds = Stretch(start, length);
    part.SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}

void TNumBar::FollowClientSize() {
    // The message also comes when the bar is merely moved, which needs no new layout.
    if (laidOutFor_ != TPoint{ClientWidth(), ClientHeight()})
        UpdateLayout();
}

void TNumBar::UpdateLayout() {
    if (Loading() || Destroying())
        return;
    laidOutFor_ = TPoint{ClientWidth(), ClientHeight()};
    const int length = Oriented(*laidOutFor_).X;
    const auto [first, second] = arrowButtons_;
    // The arrows may share one pixel, so two of 16 fit from a length of 31.
    const bool showArrows = first && Enabled() && 2 * arrowsWidth_ - 1 <= length;
    trackStart_ = showArrows ? arrowsWidth_ : 1;
    // A length of 200 with arrows of 16 leaves a track of 168 that starts at 16. Without arrows
    // one pixel stays free at each end.
    trackLength_ = length - 2 * trackStart_;
    if (showArrows) {
        PlaceAlong(*first, 0, arrowsWidth_);
        PlaceAlong(*second, length - arrowsWidth_, arrowsWidth_);
    }

    // Hiding a button that is held releases it, with an event.
    const TWeak alive(this);
    for (std::size_t index = 0; alive && index < arrowButtons_.size(); ++index)
        if (arrowButtons_[index])
            arrowButtons_[index]->SetVisible(showArrows);
    if (alive)
        UpdateKnob();
}

void TNumBar::UpdateKnob() {
    if (!Parent())
        return;
    const TWeak alive(this);
    int length = NaturalKnobLength();
    // The handler may change the length, which is passed by reference.
    OnSetKnobWidth(this, length);
    if (!alive)
        return;
    // knobSize_ leaves out one edge pixel at each end; SetPosition adds the two again when it
    // places the knob.
    knobSize_ = length - 2;
    knob_.SetVisible(Enabled() && knobSize_ < trackLength_);
    // The position stays as it is, but the knob's place depends on the length just set.
    UserMove(position_);
}

int TNumBar::NaturalKnobLength() {
    int shortest = ShortestKnob;
    if (options_.Contains(nbShowNumber)) {
        // Taken in 64 bits because the lowest int has no positive counterpart. For -100 to 20 the
        // text measured is "100"; the padding leaves room for the sign.
        const std::int64_t longest = std::max(std::abs(std::int64_t{min_}), std::abs(std::int64_t{max_}));
        Canvas.Font = Font();
        shortest = Canvas.TextWidth(std::to_string(longest)) + NumberPadding;
    }
    const std::int64_t values = std::max<std::int64_t>(std::int64_t{moveMax_} - min_ + 1, 1);
    // The knob covers about one value's share of the track: in 168 pixels, four values give 44,
    // while a hundred would give 3 and fall back to the shortest length.
    return IntMax(static_cast<int>(trackLength_ / values) + 2, shortest);
}

int TNumBar::KnobOffset() const {
    // A move range of a single value would divide by zero below.
    if (moveMin_ == moveMax_)
        return trackStart_;
    // A position outside the move range shows the knob at the nearer end, without changing the
    // position.
    const std::int64_t travelled = std::int64_t{EnsureRange(position_, moveMin_, moveMax_)} - moveMin_;
    const auto scaled = static_cast<long double>(travelled * (trackLength_ - knobSize_));
    // With a track of 168 from 16, a knobSize_ of 42 and the range 0 to 3, position 1 gives 126 /
    // 3 + 16 - 1 = 57. The knob's edge pixel lies before the track, hence the -1.
    return RoundToInt(scaled / (std::int64_t{moveMax_} - moveMin_)) + trackStart_ - 1;
}

void TNumBar::Paint() {
    // One pixel wider at both ends than the track, to match the edges of a knob at its limits.
    const TRect track = Stretch(trackStart_ - 1, trackLength_ + 2);
    if (options_.Contains(nbOnBackPaint) && OnPaintKnob)
        OnPaintKnob(this, Canvas, track, DrawTrack, Focused());
    else
        FrameAndFill(Canvas, track, clBlack, Focused() ? ShadeColor(Shade, -0.5f) : Shade.Dark);
}

bool TNumBar::PaintButtonFace(TCanvas& canvas, TRect rect, int drawWhat, bool pressed) {
    // A handler takes over the whole face, and the false result tells the caller to add nothing.
    if (OnPaintKnob) {
        OnPaintKnob(this, canvas, rect, drawWhat, pressed);
        return false;
    }
    if (!pressed) {
        canvas.Brush.Color = clBlack;
        canvas.FrameRect(rect);
        // Starting one pixel further in keeps the black outline visible at the left and top.
        ++rect.Left;
        ++rect.Top;
    }
    DrawBtnFrame(FrameStyle, canvas, rect, Shade, pressed);
    return true;
}

void TNumBar::SetParent(TWinControl* parent) {
    const TWeak alive(this);
    TQuickBorderedControl::SetParent(parent);
    // UpdateKnob does nothing without a parent, so the knob gets its size and place now.
    if (alive)
        UpdateLayout();
}

void TNumBar::Loaded() {
    TQuickBorderedControl::Loaded();
    // Makes up for the layouts that UpdateLayout skipped while the form was being read.
    UpdateLayout();
}

void TNumBar::WMWindowPosChanged() {
    TQuickBorderedControl::WMWindowPosChanged();
    FollowClientSize();
}

void TNumBar::CMEnabledChanged() {
    const TWeak alive(this);
    TQuickBorderedControl::CMEnabledChanged();
    // A disabled bar shows neither knob nor arrows, and the track takes up their room.
    if (alive)
        UpdateLayout();
}

void TNumBar::CMColorChanged() {
    SetColor(ColorToRGB(Color()));
    InitShade(Shade, Color(), DefaultBevelDepth);
    TQuickBorderedControl::CMColorChanged();
}

void TNumBar::DefineProperties(TFiler& filer) {
    TQuickBorderedControl::DefineProperties(filer);
    filer.Field("LineSize", LineSize);
    filer.Field("PageSize", PageSize);
    filer.Property("Min", this, &TNumBar::SetMin);
    filer.Property("Max", this, &TNumBar::SetMax);
    // The move limits are listed after Min and Max, whose setters reset them.
    filer.Property("MoveMin", this, &TNumBar::SetMoveMin);
    filer.Property("MoveMax", this, &TNumBar::SetMoveMax);
    filer.Property("Text", this, &TNumBar::SetText);
    filer.Property("Position", this, &TNumBar::SetPosition);
    filer.Field("MoveSpeed", MoveSpeed);
    filer.Property("Orientation", this, &TNumBar::SetOrientation);
    filer.Property("Options", this, &TNumBar::SetOptions);
    filer.Property("SmoothingTime", this, &TNumBar::SetSmoothingTime);
    filer.Property("ArrowsWidth", this, &TNumBar::SetArrowsWidth);
    filer.Field("LinkedNumBar", LinkedNumBar);
    filer.Field("OnChange", OnChange);
    filer.Field("OnRelease", OnRelease);
    filer.Field("OnSetKnobWidth", OnSetKnobWidth);
    filer.Field("OnPaintKnob", OnPaintKnob);
}
