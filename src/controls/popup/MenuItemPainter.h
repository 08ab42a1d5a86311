#pragma once

#include "controls/popup/MenuLayout.h"
#include "toolkit/Canvas.h"

/// Measures and paints one entry of a menu window, whose item is alive. It is made for the one call.
class TMenuItemPainter {
public:
    TMenuItemPainter(TCanvas& canvas, const TQuickMenuProp& prop, const TMenuLayout& layout,
                     const TQuickItemRect& entry)
        : canvas_(canvas), prop_(prop), layout_(layout), entry_(entry), item_(*entry.Item) {}

    /// The room that the entry needs between the gutter and the arrow, measured in the canvas's font.
    TPoint MeasureMenuItem(int lineHeight) const;

    /// Paints over the window's background. The item's draw event may destroy the item or the window.
    void PaintItem(const TRect& rect, bool selected);

private:
    void ChooseColors(bool selected);
    void DrawItemText(const TRect& rect, TRect textRect, bool selected);
    void DrawCaption(TRect rect);
    void DrawHeading(const TRect& rect, TRect textRect);
    void DrawCheckMark(const TRect& rect);
    void DrawArrow(const TRect& rect);
    void UseFont(const TFont& font, TColor color);

    int TextWidth(std::string_view text, UINT flags) const;
    UINT CaptionFlags() const;
    UINT EllipsisFlags() const;
    std::string_view Heading() const;

    TCanvas& canvas_;
    const TQuickMenuProp& prop_;
    const TMenuLayout& layout_;
    const TQuickItemRect& entry_;
    TMenuItem& item_;
    TColor back_ = 0;
    TColor text_ = 0;
};
