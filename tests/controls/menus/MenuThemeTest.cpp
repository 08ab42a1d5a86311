/*
 * Checks the colours that a menu theme derives from the few it is given, and how long a tint of
 * the shared default theme lasts.
 */
#include "controls/QuickPopup.h"
#include "support/ColorTools.h"

#include <gtest/gtest.h>

namespace {

std::vector<TColor> DerivedColors(const TQuickMenuProp& theme) {
    return {theme.DisabledTextColor, theme.SeparatorColor, theme.GroupTextColor};
}

TEST(MenuTheme, DerivesItsColoursByScheme) {
    TQuickMenuProp theme;
    theme.SetDefaultMenuProp();
    EXPECT_EQ(theme.SelectTextColor, 0xFDF4E6u);
    EXPECT_EQ(DerivedColors(theme), (std::vector<TColor>{0xA39D91, 0xA39D91, 0xE7E1D5}));

    const std::vector<TColor> black = {0x636363, 0x000000, 0x606060};
    theme.SetMenuColorsEx(0x808080, 0x102030, clBlack, clWhite, mcsBlack);
    EXPECT_EQ(DerivedColors(theme), black);
    // With mcsKeep the derived colours stay as the mcsBlack call left them, though white is now
    // given for all four.
    theme.SetMenuColorsEx(clWhite, clWhite, clWhite, clWhite, mcsKeep);
    EXPECT_EQ(DerivedColors(theme), black);
}

TEST(MenuTheme, TintingTheDefaultChangesOnlyItsColoursAndLastsUntilShutDown) {
    TQuickMenuProp& theme = DefaultMenuProp();
    theme.TextColor = 0x123456;
    theme.FrameColor = 0x654321;
    theme.ColorizeMenuProp(0x0000FF);

    EXPECT_EQ(DefaultMenuProp().BackColor, ColorizeColor(0xC7C2B9, 0x0000FF));
    EXPECT_EQ(theme.SelectTextColor, ShiftColor(ColorizeColor(0x756C5E, 0x0000FF), 136));
    // The tint puts the text colour back to black but spares the frame colour set by hand.
    EXPECT_EQ(theme.TextColor, clBlack);
    EXPECT_EQ(theme.FrameColor, 0x654321u);

    DoneQuickPopup();
    EXPECT_EQ(DefaultMenuProp().BackColor, 0xC7C2B9u);
}

} // namespace
