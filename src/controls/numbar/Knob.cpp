/*
 * Draws the part of the bar that is dragged and hands presses on it to the bar. Font, text,
 * colours, orientation and the pressed look are read from the bar at each painting, so the bar has
 * to invalidate the knob when they change. The bar paints the face first, then the text or,
 * without one, the grip lines go on top.
 */
#include "controls/numbar/Knob.h"

#include "controls/numbar/NumBar.h"

namespace {

constexpr int GripInset = 4;
constexpr int GripPitch = 3;

} // namespace

TKnob::TKnob(TNumBar& bar) : bar_(bar) {
    ControlStyle.Include(csDesignInteractive);
    QuickFlags.Include(qpOffScreen);
}

void TKnob::Paint() {
    Canvas.Font = bar_.Font();
    const bool pressed = bar_.Tracking() && !bar_.Options().Contains(nbNotPressed);
    // False means that the bar's own paint handler has drawn the knob, and nothing may be added.
    if (!bar_.PaintButtonFace(Canvas, LocalRect().Rect(), DrawKnob, pressed))
        return;

    const std::string& text = bar_.Text();
    if (text.empty()) {
        PaintGrip(pressed);
        return;
    }
    const TPoint centred{(Width() - Canvas.TextWidth(text) + 1) / 2, (Height() - Canvas.TextHeight(text)) / 2};
    Canvas.Brush.Style = bsClear;
    // The bool counts as 0 or 1, so a pressed knob's text moves one pixel right and down.
    Canvas.TextOut(centred + TPoint{pressed, pressed}, text);
}

void TKnob::PaintGrip(bool pressed) {
    // Sizes are turned so that X runs along the bar; the corners of the lines are turned back
    // before filling.
    const TPoint size = bar_.Oriented({Width(), Height()});
    const auto line = [&](int along, int from, int to, TColor color) {
        const TPoint first = bar_.Oriented({along, from});
        const TPoint last = bar_.Oriented({along + 1, to});
        FillRectFast(Canvas.Handle(), {first.X, first.Y, last.X, last.Y}, color);
    };

    // A dark line with a light one beside it looks engraved. Those of a vertical bar are a little shorter.
    const int trim = bar_.Orientation() == trVertical ? 1 : 0;
    const int sink = pressed ? 1 : 0;
    // A knob 22 long gets lines at 4, 7, 10, 13 and 16. The pitch of 3 leaves room for a dark
    // line, a light one and a gap.
    for (int along = GripInset + sink; along < size.X - GripInset; along += GripPitch) {
        line(along, 2 + trim + sink, size.Y - 3 - trim + sink, bar_.Shade.Dark);
        if (!pressed)
            line(along + 1, 3, size.Y - 2 - trim, bar_.Shade.Light);
    }
}

void TKnob::MouseDown(TMouseButton button, TShiftState, TPoint at) {
    bar_.GrabKnob(button, at);
}
