#pragma once

#include "controls/selectors/CustomWheel.h"

using TOnAdjustColor = TEvent<TObject*, TColor&>;

/// A knob drawn as an anti-aliased line over whatever lies behind it. The line sweeps 270 degrees, clockwise from the
/// lower left.
class TLineWheel : public TCustomWheel {
public:
    float StartOffset = 0;        ///< Where the line begins, as a fraction of the radius.
    int LineThickness = 2;        ///< As `TDIB::DrawLine` takes it.
    TOnAdjustColor OnAdjustColor; ///< May change the colour before each paint.

    /// Plain colours, not system colours.
    TColor LineColor() const { return lineColor_; }
    void SetLineColor(TColor color);
    TColor LinePressedColor() const { return linePressedColor_; }
    void SetLinePressedColor(TColor color);

    void DefineProperties(TFiler& filer) override;

protected:
    void Paint() override;
    void ValueChanged() override { PaintNow(); }
    void SetPressed(bool pressed) override;

private:
    float Angle() const;
    void DrawPointer(TDIB& bitmap, TColor color) const;

    TColor lineColor_ = 0;
    TColor linePressedColor_ = 0;
};
