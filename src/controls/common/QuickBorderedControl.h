#pragma once

#include "controls/BtnFrames.h"
#include "controls/QuickControls.h"

/// The parent's colour as an RGB value; the control's own while it has no parent.
TColor ParentColorRGB(const TControl& control);

/// A windowed control with a border in its non-client area, shaded so that it looks cut into the parent.
/// The border answers the mouse as the client area does.
class TQuickBorderedControl : public TExtraQuickCustomControl {
public:
    TQuickBorderStyle BorderStyle() const { return borderStyle_; }
    /// A different style makes the window anew.
    void SetBorderStyle(TQuickBorderStyle style);
    int BevelDepth() const { return bevelDepth_; }
    void SetBevelDepth(int depth);

    /// The border's colours, which follow the parent's colour.
    const TShade& Shade() const { return shade_; }

    void DefineProperties(TFiler& filer) override;

protected:
    TPoint FrameSize() const override;
    void WndProc(TMessage& message) override;
    void CMParentColorChanged() override;

private:
    void PaintBorder();

    TQuickBorderStyle borderStyle_ = bsNone;
    int bevelDepth_ = DefaultBevelDepth;
    TShade shade_;
};
