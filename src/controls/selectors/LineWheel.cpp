/*
 * Draws the knob's value as a line that points from the centre outwards and turns with the value.
 * Paint fetches the background, draws the pointer over it and flushes the result; a press or
 * release repaints at once to show the other colour.
 */
#include "controls/selectors/LineWheel.h"

#include "bitmaps/ScratchDIB.h"
#include "runtime/Rounding.h"
#include "support/ColorTools.h"
#include "toolkit/Filer.h"

#include <cmath>
#include <numbers>

namespace {

constexpr long double MinAngle = 1.25L * std::numbers::pi_v<long double>;
constexpr long double Sweep = 1.5L * std::numbers::pi_v<long double>;

// A big line has a line on either side, this many pixels away and this many shorter at both ends.
constexpr long double SideDistance = 0.5L;
constexpr long double SideInset = 0.3L;

} // namespace

void TLineWheel::SetLineColor(TColor color) {
    lineColor_ = color;
    Invalidate();
}

void TLineWheel::SetLinePressedColor(TColor color) {
    linePressedColor_ = color;
    Invalidate();
}

void TLineWheel::DefineProperties(TFiler& filer) {
    TCustomWheel::DefineProperties(filer);
    filer.Field("StartOffset", StartOffset);
    filer.Property("LineColor", this, &TLineWheel::SetLineColor);
    filer.Property("LinePressedColor", this, &TLineWheel::SetLinePressedColor);
    filer.Field("LineThickness", LineThickness);
    filer.Field("OnAdjustColor", OnAdjustColor);
}

void TLineWheel::Paint() {
    const TWeak alive(this);
    TColor color = Pressed() ? linePressedColor_ : lineColor_;
    OnAdjustColor(this, color);
    if (!alive)
        return;
    TDIB& bitmap = GetBackgroundDIB(LocalRect());
    // A bitmap that was fetched has to be given back even if the knob is gone by now.
    if (!alive)
        return ReleaseScratchDIB(bitmap);
    DrawPointer(bitmap, color);
    FlushBackgroundDIB(LocalRect(), bitmap);
}

void TLineWheel::SetPressed(bool pressed) {
    if (pressed == Pressed())
        return;
    TCustomWheel::SetPressed(pressed);
    PaintNow();
}

float TLineWheel::Angle() const {
    const long double min = Min();
    // An empty range would divide by zero, and shows as the minimum. Over 0..100 the line runs
    // clockwise from 225° at 0 through 90°, straight up, at 50 to -45° at 100.
    return RoundToSingle(Max() == Min() ? MinAngle : MinAngle - (Value() - min) * Sweep / (Max() - min));
}

void TLineWheel::DrawPointer(TDIB& bitmap, TColor color) const {
    const long double angle = Angle();
    const long double sine = std::sin(angle);
    const long double cosine = std::cos(angle);
    const long double centreX = (Width() - 1) * 0.5L;
    const long double centreY = (Height() - 1) * 0.5L;
    const long double radiusX = (centreX + 1) * cosine;
    const long double radiusY = (centreY + 1) * sine;

    const auto drawLine = [&](long double aside, long double inset) {
        // The shift is at right angles to the line: y grows downwards, so the line runs along
        // (cosine, -sine), and (sine, cosine) is perpendicular to that.
        const long double x = centreX + aside * sine;
        const long double y = centreY + aside * cosine;
        // A StartOffset of 0 starts at the centre, 0.5 halfway to the rim. The inset shortens both
        // ends.
        bitmap.DrawLine(LineThickness, SwapRedBlue(color), RoundToSingle(x + radiusX * StartOffset + inset * cosine),
                        RoundToSingle(y - radiusY * StartOffset - inset * sine),
                        RoundToSingle(x + radiusX - inset * cosine), RoundToSingle(y - radiusY + inset * sine));
    };
    if (Options().Contains(wwBigLine)) {
        drawLine(SideDistance, SideInset);
        drawLine(-SideDistance, SideInset);
    }
    drawLine(0, 0);
}
