/*
 * Draws a caption and, with loAutoSize, fits the control to it. Changes of text, font or options
 * meet in TextChanged, which repaints and resizes; alignment and layout do not affect the size and
 * just repaint. Measuring and drawing both build on WrapFlags, so that lines break alike in the
 * two.
 */
#include "controls/common/QuickLabel.h"

#include "controls/BtnFrames.h"
#include "toolkit/Filer.h"

#include <utility>

TQuickLabel::TQuickLabel() {
    SetBounds(0, 0, 65, 17);
}

void TQuickLabel::SetAlignment(TAlignment alignment) {
    if (std::exchange(alignment_, alignment) != alignment)
        Invalidate();
}

void TQuickLabel::SetLayout(TTextLayout layout) {
    if (std::exchange(layout_, layout) != layout)
        Invalidate();
}

void TQuickLabel::SetOptions(TQuickLabelOptions options) {
    options_ = options;
    // With loNoFlicker even a transparent label counts as opaque, because the off-screen picture
    // covers its whole rectangle.
    ControlStyle.Put(csOpaque, !options.Contains(loTransparent) || options.Contains(loNoFlicker));
    QuickFlags.Put(qpOffScreen, options.Contains(loNoFlicker));
    QuickFlags.Put(qpParentBackground, options.Contains(loTransparent));
    SetEnabled(!options.Contains(loNoClicks));
    ControlStyle.Put(csNoStdEvents, !Enabled());
    TextChanged();
}

void TQuickLabel::DefineProperties(TFiler& filer) {
    TQuickGraphicControl::DefineProperties(filer);
    filer.Property("Alignment", this, &TQuickLabel::SetAlignment);
    filer.Property("Layout", this, &TQuickLabel::SetLayout);
    filer.Property("Options", this, &TQuickLabel::SetOptions);
}

void TQuickLabel::Loaded() {
    TQuickGraphicControl::Loaded();
    // AdjustSize does nothing while the form is being read, so the size is caught up here.
    AdjustSize();
}

void TQuickLabel::Paint() {
    const TColor face = ColorToRGB(Color());
    if (!options_.Contains(loTransparent))
        FillRectFast(Canvas.Handle(), LocalRect().Rect(), face);

    Canvas.Font = Font();
    Canvas.Brush.Style = bsClear;
    if (options_.Contains(loShowDisabled))
        DrawEmbossedText(Canvas, PlaceText(), Caption(), DrawFlags(), face);
    else
        Canvas.TextRect(PlaceText(), Caption(), DrawFlags());
}

void TQuickLabel::TextChanged() {
    Invalidate();
    AdjustSize();
}

void TQuickLabel::AdjustSize() {
    if (!options_.Contains(loAutoSize) || Loading())
        return;
    Canvas.Font = Font();
    // With loWordWrap the present width decides where lines break, and the height follows from
    // that.
    const TRect text = Canvas.MeasureText(LocalRect().Rect(), Caption(), WrapFlags());
    // A right-justified label from 100 to 160 whose new text is 45 wide moves its left edge to
    // 115.
    const int left = alignment_ == taRightJustify ? BoundsRect().Right - text.Right : Left();
    SetBounds(left, Top(), text.Right, text.Bottom + EmbossRoom());
}

UINT TQuickLabel::WrapFlags() const {
    return DT_EXPANDTABS | DT_NOPREFIX | (options_.Contains(loWordWrap) ? DT_WORDBREAK : 0);
}

UINT TQuickLabel::DrawFlags() const {
    UINT flags = WrapFlags();
    if (alignment_ == taRightJustify)
        flags |= DT_RIGHT;
    if (alignment_ == taCenter || options_.Contains(loHCenter))
        flags |= DT_CENTER;
    if (options_.Contains(loVCenter))
        flags |= DT_VCENTER;
    if (options_.Contains(loEndEllipsis))
        flags |= DT_END_ELLIPSIS;
    return flags;
}

// The rectangle always spans the label's width, within which the flags align the text.
TRect TQuickLabel::PlaceText() const {
    // An embossed text needs one more pixel at the bottom, which AdjustSize adds to the height.
    const TRect room = {0, 0, Width(), Height() - EmbossRoom()};
    if (layout_ == tlTop)
        return room;
    const int textHeight = Canvas.MeasureText(room, Caption(), DrawFlags()).Bottom;
    // In a height of 40, a text of 16 starts at 12 when centred and at 24 when at the bottom. For
    // a text taller than the label the result is negative: centring cuts off both ends, tlBottom
    // just the top.
    const int top = (Height() - textHeight) / (layout_ == tlCenter ? 2 : 1);
    return {0, top, Width(), top + textHeight};
}
