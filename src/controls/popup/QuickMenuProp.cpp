#include "controls/popup/QuickMenuProp.h"

#include "runtime/ProcessWide.h"
#include "support/ColorTools.h"

namespace {

constexpr int FontPoints = 8;

constinit TProcessWide<TQuickMenuProp> defaultTheme;

} // namespace

TQuickMenuProp::TQuickMenuProp() {
    Font.Name = "Tahoma";
    Font.SetSize(FontPoints);
    SymbolFont.Name = "Webdings";
    SymbolFont.SetSize(FontPoints);
}

void TQuickMenuProp::SetMenuColorsEx(TColor back, TColor select, TColor text, TColor selectText,
                                     TMenuColorScheme scheme) {
    BackColor = back;
    SelectColor = select;
    TextColor = text;
    SelectTextColor = selectText;

    if (scheme == mcsBlack) {
        DisabledTextColor = BlendColors(text, back, 58);
        SeparatorColor = clBlack;
        GroupTextColor = BlendColors(back, clBlack, 192);
    } else if (scheme == mcsTinted) {
        DisabledTextColor = BlendColors(select, back, 110);
        SeparatorColor = DisabledTextColor;
        GroupTextColor = ShiftColor(SeparatorColor, 68);
    }
}

void TQuickMenuProp::SetMenuColors(TColor back, TColor select, TMenuColorScheme scheme) {
    SetMenuColorsEx(back, select, clBlack, ShiftColor(select, 136), scheme);
}

void TQuickMenuProp::SetDefaultMenuProp() {
    SetMenuColors(0xC7C2B9, 0x756C5E, mcsTinted);
    AlphaValue = 251;
    AlphaStep = 22;
    InnerMargins = {0, 0, 0, 2};
    MinWidth = 0;
    ItemExtraHeight = 5;
    TextMargin = 0;
    FrameWidth = 2;
    ColumnGap = 1;
    GutterWidth = 16;
    NoGutterWidth = 3;
    ArrowWidth = 17;
    NoArrowWidth = 8;
    GroupIndent = 3;
    GroupExtraHeight = 3;
    SeparatorHeight = 6;
    ShortcutGap = 20;
}

void TQuickMenuProp::ColorizeMenuProp(TColor color) {
    SetMenuColors(ColorizeColor(BackColor, color), ColorizeColor(SelectColor, color), mcsTinted);
}

TQuickMenuProp& DefaultMenuProp() {
    if (!defaultTheme.Peek())
        defaultTheme.Get().SetDefaultMenuProp();
    return defaultTheme.Get();
}

void DoneQuickPopup() {
    defaultTheme.Reset();
}
