#pragma once

#include "controls/base/Orientation.h"
#include "controls/common/QuickBorderedControl.h"
#include "support/DSP_Smoothing.h"

#include <array>
#include <optional>

class TKnob;
class TNumBarButton;

enum TNumBarOption {
    nbShowNumber,     ///< The knob shows the position, and is long enough for any.
    nbSlideKnob,      ///< The knob is dragged by the point where it was grabbed, not by its centre.
    nbHideArrows,     ///< No arrow buttons.
    nbNotPressed,     ///< The knob does not look pressed during a drag.
    nbEndless,        ///< Positions outside the range wrap round, except during a drag.
    nbUpdateOnChange, ///< A change is painted at once.
    nbOnBackPaint,    ///< `OnPaintKnob` paints the track as well.
    nbCanSelect,      ///< Has no effect.
};
using TNumBarOptions = TSet<TNumBarOption>;

constexpr const char* EnumNames(TNumBarOption) {
    return "nbShowNumber nbSlideKnob nbHideArrows nbNotPressed nbEndless nbUpdateOnChange nbOnBackPaint nbCanSelect";
}

/// The handler may change the knob's length.
using TSetKnobWidth = TEvent<TObject*, int&>;

/// Paints one part of a bar in place of its own look. The first number names the part: `DrawKnob`, `DrawTrack`, or an
/// arrow button by its `TTriangleDirection`. The second is 1 if it is pressed or, for the track, focused; else 0.
using TOnPaintEvent = TEvent<TObject*, TCanvas&, const TRect&, int, int>;
inline constexpr int DrawKnob = -2;
inline constexpr int DrawTrack = -1;

/// Switches the smoothing of all bars.
inline constinit bool NumBarSmoothing = true;

/// A track with a knob and, optionally, two arrow buttons. The left button drags the knob; the other two hide the
/// pointer and move the position by its travel. `OnChange` and `OnRelease` may destroy the bar.
class TNumBar : public TQuickBorderedControl {
public:
    TNumBar();
    ~TNumBar() override;

    int LineSize = 1;            ///< The step of the arrow keys and buttons.
    int PageSize = 10;           ///< That of Page Up and Page Down.
    int MoveSpeed = 16;          ///< Sixteenths of a value for each pixel of a relative drag.
    TWeak<TNumBar> LinkedNumBar; ///< Follows the other axis of a relative drag.
    TShade Shade;                ///< Of the track and the faces, not of the border. A change of colour makes it anew.

    TNotifyEvent OnChange;  ///< The user has changed the position, or smoothing has moved the displayed one.
    TNotifyEvent OnRelease; ///< A drag, a key or an arrow button has been let go.
    TSetKnobWidth OnSetKnobWidth;
    TOnPaintEvent OnPaintKnob;

    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetMin(int min);
    void SetMax(int max);
    /// Also lets the knob travel over all of the range, and disables a bar that has only one value. If the position has
    /// to follow, that is a change.
    void SetRange(int min, int max);

    /// The part of the range that the knob's travel covers.
    int MoveMin() const { return moveMin_; }
    int MoveMax() const { return moveMax_; }
    void SetMoveMin(int min) { SetMoveRange(min, moveMax_); }
    void SetMoveMax(int max) { SetMoveRange(moveMin_, max); }
    void SetMoveRange(int min, int max);

    int Position() const { return position_; }
    /// Neither notifies nor starts smoothing.
    void SetPosition(int position);
    /// Takes values beyond 32 bits, so that a step past the end of a huge range still stops or wraps there.
    void SetPositionEx(std::int64_t position, bool notify, bool smooth);
    /// Glides after `Position` while smoothing runs.
    int GetDisplayPosition() const;

    /// The milliseconds in which the displayed position covers 99% of a jump; 0 for no smoothing.
    int SmoothingTime() const { return smoothingTime_; }
    void SetSmoothingTime(int milliseconds);

    /// Shown on the knob in place of its grip lines.
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    TNumBarOptions Options() const { return options_; }
    /// Empties `Text`.
    void SetOptions(TNumBarOptions options);
    TTrackBarOrientation Orientation() const { return orientation_; }
    void SetOrientation(TTrackBarOrientation orientation);
    int ArrowsWidth() const { return arrowsWidth_; }
    void SetArrowsWidth(int width);

    TKnob& Knob() const { return knob_; }
    /// Null with `nbHideArrows`.
    const std::array<TNumBarButton*, 2>& ArrowButtons() const { return arrowButtons_; }
    int TrackStart() const { return trackStart_; }
    int TrackLength() const { return trackLength_; }
    /// The knob's length without the pixel by which it overlaps each end of the track.
    int KnobSize() const { return knobSize_; }
    bool Tracking() const { return trackingButton_.has_value(); }

    void SetParent(TWinControl* parent) override;
    void DefineProperties(TFiler& filer) override;

protected:
    void Loaded() override;
    void Paint() override;
    void WndProc(TMessage& message) override;
    void WMWindowPosChanged() override;
    void CMEnabledChanged() override;
    void CMColorChanged() override;

    void MouseDown(TMouseButton button, TShiftState shift, TPoint at) override;
    void MouseMove(TShiftState shift, TPoint at) override;
    void MouseUp(TMouseButton button, TShiftState shift, TPoint at) override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyUp(WORD& key, TShiftState shift) override;

private:
    friend class TKnob;
    friend class TNumBarButton;

    /// Turns the client's coordinates into the bar's, where X runs along it and Y across, and back.
    TPoint Oriented(TPoint point) const { return orientation_ == trVertical ? TPoint{point.Y, point.X} : point; }
    /// The client rectangle of a stretch of the bar.
    TRect Stretch(int start, int length) const;
    void PlaceAlong(TControl& part, int start, int length);
    void UpdateArrowButtons();
    /// A move leaves the layout as it is, and a resize brings both WM_SIZE and a change of bounds.
    void FollowClientSize();
    void UpdateLayout();
    void UpdateKnob();
    int NaturalKnobLength();
    int KnobOffset() const;
    /// The face of the knob or an arrow button. False if `OnPaintKnob` has painted the part instead.
    bool PaintButtonFace(TCanvas& canvas, TRect rect, int drawWhat, bool pressed);

    int ClampPosition(std::int64_t position) const;
    int FixPosition(std::int64_t position) const;
    void SmoothStep();
    void StopSmoothing();

    // NumBarInput.cpp
    void UserMove(std::int64_t position) { SetPositionEx(position, true, true); }
    std::optional<std::int64_t> KeyTarget(WORD key) const;
    void FocusChanged(bool focused);
    void FocusIfTabStop();
    void ArrowStep(const TNumBarButton& arrow);
    void GrabKnob(TMouseButton button, TPoint inKnob);
    /// False for the right button of a bar with a popup menu, which the menu takes.
    bool CanTrack(TMouseButton button) const { return button != mbRight || !PopupMenu; }
    void StartTracking(TMouseButton button, TPoint at);
    void DragAbsolute(int along);
    void DragRelative();
    std::int64_t Travel(int pixels);
    void EndTracking();

    int min_ = 0;
    int max_ = 100;
    int moveMin_ = 0;
    int moveMax_ = 100;
    int position_ = 0;
    std::string text_;
    TNumBarOptions options_ = {nbSlideKnob, nbHideArrows};
    TTrackBarOrientation orientation_ = trHorizontal;

    TKnob& knob_;
    std::array<TNumBarButton*, 2> arrowButtons_{};
    int arrowsWidth_ = 23;
    int trackStart_ = 0;
    int trackLength_ = 0;
    int knobSize_ = 0;
    std::optional<TPoint> laidOutFor_; ///< The client size of the latest layout.

    int smoothingTime_ = 0;
    std::optional<int> displayPosition_; ///< Has a value while smoothing runs.
    TSmootherSettings smootherSettings_;
    TSmootherState smootherState_;

    std::optional<TMouseButton> trackingButton_;
    int grabOffset_ = 0;              ///< From the pointer to the knob's centre, in an absolute drag.
    std::optional<int> restingAt_;    ///< Where the knob was grabbed, until the pointer leaves that place.
    std::int64_t dragSixteenths_ = 0; ///< The position in a relative drag; it runs on past the ends.
    bool keyPending_ = false;
};
