#include "controls/popup/MenuItemPainter.h"

#include "controls/BtnFrames.h"
#include "support/AllTools.h"
#include "toolkit/DeviceContext.h"

namespace {

constexpr UINT OneLine = DT_SINGLELINE | DT_VCENTER;

// Shares of 256.
constexpr int DefaultItemTint = 32;
constexpr int UncheckedMarkTint = 18;

// In the symbol font.
constexpr std::string_view CheckMark = "a";
constexpr std::string_view RadioMark = "4";

/// Marks are centred in a rectangle that is this much lower than their item.
constexpr int MarkLift = 3;
constexpr int ArrowIndent = 10;
constexpr int ArrowSize = 6;

bool HasGlyph(HDC dc, const TFont& font, char character) {
    const TSelectedObject selected(dc, font.Handle());
    constexpr WORD Missing = 0xFFFF;
    WORD glyph = 0;
    GetGlyphIndicesA(dc, &character, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
    return glyph != Missing;
}

/// Stands in for the check mark of a symbol font that has none, such as Wine's.
void DrawTick(HDC dc, const TRect& rect, TColor color) {
    constexpr int Stroke = 3;
    int x = (rect.Left + rect.Right) / 2 - Stroke;
    for (const int drop : {0, 1, 2, 1, 0, -1, -2}) {
        const int y = (rect.Top + rect.Bottom) / 2 + drop;
        FillRectFast(dc, {x, y, x + 1, y + Stroke}, color);
        ++x;
    }
}

} // namespace

TPoint TMenuItemPainter::MeasureMenuItem(int lineHeight) const {
    if (entry_.LineKind == lkPlain)
        return {0, prop_.SeparatorHeight + 1};

    if (entry_.LineKind == lkCaptioned) {
        // The band runs through the gutter and the arrow column.
        const int text = EllipsisFlags() != 0 ? 0 : TextWidth(Heading(), DT_NOPREFIX) + prop_.NoArrowWidth;
        return {text + IntMax(prop_.GroupIndent, 0) - layout_.GutterWidth() - layout_.ArrowWidth(),
                lineHeight + prop_.GroupExtraHeight};
    }

    const bool hasShortCut = item_.ShortCut != 0;
    const int text =
        TextWidth(hasShortCut ? item_.Caption + ShortCutToText(item_.ShortCut) : item_.Caption, CaptionFlags());
    return {text + 2 * prop_.TextMargin + (hasShortCut ? prop_.ShortcutGap : 0), lineHeight + prop_.ItemExtraHeight};
}

void TMenuItemPainter::PaintItem(const TRect& rect, bool selected) {
    ChooseColors(selected);
    if (back_ != prop_.BackColor)
        FillRectFast(canvas_.Handle(), rect, back_);
    canvas_.Brush.Style = bsClear;

    TRect textRect = rect;
    textRect.Left += layout_.GutterWidth();
    if (layout_.ShowArrows)
        textRect.Right -= prop_.ArrowWidth;

    const TWeak canvasAlive(&canvas_);
    DrawItemText(rect, textRect, selected);
    if (!canvasAlive || !entry_.Item)
        return;
    if (layout_.ShowGutter)
        DrawCheckMark({rect.Left, rect.Top, textRect.Left, rect.Bottom - MarkLift});
    if (layout_.ShowArrows && item_.Count() > 0)
        DrawArrow({textRect.Right, rect.Top, rect.Right, rect.Bottom - MarkLift});
}

void TMenuItemPainter::ChooseColors(bool selected) {
    back_ = item_.Default ? BlendColors(prop_.SelectColor, prop_.BackColor, DefaultItemTint) : prop_.BackColor;
    text_ = prop_.TextColor;
    if (selected && entry_.Selectable) {
        back_ = prop_.SelectColor;
        text_ = prop_.SelectTextColor;
    }
    if (!item_.Enabled)
        text_ = prop_.DisabledTextColor;
    if (entry_.LineKind == lkCaptioned) {
        back_ = prop_.SeparatorColor;
        text_ = prop_.GroupTextColor;
    }
}

void TMenuItemPainter::DrawItemText(const TRect& rect, TRect textRect, bool selected) {
    UseFont(prop_.Font, text_);
    if (item_.OnAdvancedDrawItem) {
        TOwnerDrawState state;
        state.Put(odSelected, selected);
        state.Put(odDefault, item_.Default);
        state.Put(odDisabled, !item_.Enabled);
        item_.OnAdvancedDrawItem(&item_, canvas_, textRect, state);
    } else if (item_.OnDrawItem) {
        item_.OnDrawItem(&item_, canvas_, textRect, selected);
    } else if (entry_.LineKind == lkPlain) {
        const int middle = (rect.Top + rect.Bottom) / 2;
        FillRectFast(canvas_.Handle(), {rect.Left, middle, rect.Right, middle + 1}, prop_.SeparatorColor);
    } else if (entry_.LineKind == lkCaptioned) {
        DrawHeading(rect, textRect);
    } else {
        DrawCaption(textRect);
    }
}

void TMenuItemPainter::DrawCaption(TRect rect) {
    rect.Left += prop_.TextMargin;
    canvas_.TextRect(rect, item_.Caption, OneLine | CaptionFlags());
    if (item_.ShortCut != 0) {
        rect.Right -= prop_.TextMargin;
        canvas_.TextRect(rect, ShortCutToText(item_.ShortCut), OneLine | DT_RIGHT | DT_NOPREFIX);
    }
}

void TMenuItemPainter::DrawHeading(const TRect& rect, TRect textRect) {
    if (prop_.GroupIndent < 0)
        textRect.Left += prop_.TextMargin;
    else
        textRect = {rect.Left + prop_.GroupIndent, rect.Top, rect.Right, rect.Bottom};
    canvas_.TextRect(textRect, Heading(), OneLine | DT_NOPREFIX | EllipsisFlags());
}

void TMenuItemPainter::DrawCheckMark(const TRect& rect) {
    // An item that a click would check shows where its mark will be.
    if (!item_.Checked() && !(item_.AutoCheck && item_.Enabled))
        return;
    const TColor color = item_.Checked() ? text_ : BlendColors(text_, back_, UncheckedMarkTint);
    UseFont(prop_.SymbolFont, color);
    if (item_.RadioItem || HasGlyph(canvas_.Handle(), prop_.SymbolFont, CheckMark.front()))
        canvas_.TextRect(rect, item_.RadioItem ? RadioMark : CheckMark, OneLine | DT_CENTER | DT_NOPREFIX);
    else
        DrawTick(canvas_.Handle(), rect, color);
}

void TMenuItemPainter::DrawArrow(const TRect& rect) {
    DrawTriangle(canvas_.Handle(), rect.Left + ArrowIndent, (rect.Top + rect.Bottom) / 2 + 1, ArrowSize, tdRight,
                 static_cast<std::int32_t>(text_));
}

void TMenuItemPainter::UseFont(const TFont& font, TColor color) {
    canvas_.Font = font;
    canvas_.Font.Color = color;
}

int TMenuItemPainter::TextWidth(std::string_view text, UINT flags) const {
    return canvas_.MeasureText({}, text, DT_SINGLELINE | flags).Width();
}

UINT TMenuItemPainter::CaptionFlags() const {
    return entry_.Flags.Contains(qmfNormalCaption) ? DT_NOPREFIX : 0;
}

UINT TMenuItemPainter::EllipsisFlags() const {
    return (entry_.Flags.Contains(qmfStartEllipsis) ? DT_PATH_ELLIPSIS : 0) |
           (entry_.Flags.Contains(qmfEndEllipsis) ? DT_END_ELLIPSIS : 0);
}

std::string_view TMenuItemPainter::Heading() const {
    // The caption may have been emptied since the window opened.
    return std::string_view(item_.Caption).substr(item_.Caption.empty() ? 0 : 1);
}
