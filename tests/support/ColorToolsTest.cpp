/*
 * Pins down colour shifts, blends, bevels and hue conversions by their exact results. Red is the
 * lowest channel byte, and the unused top byte is kept by some operations and cleared by others. A
 * shade is initialised first and then supplies its dark, light and stepped colours.
 */
#include "support/ColorTools.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

constexpr TColor White = 0xFFFFFF;

TEST(ColorTools, ShiftsStopAtTheChannelsLimitsAndKeepTheTopByte) {
    EXPECT_EQ(ShiftColor(0x80FF0010, 20), 0x80FF1424u);
    EXPECT_EQ(ShiftColor(0x80FF0010, -255), 0x80000000u);
    EXPECT_EQ(ShiftColor(0x80FF0010, INT_MIN), 0x80000000u);
    EXPECT_EQ(ShiftColor(0x80FF0010, INT_MAX), 0x80FFFFFFu);
}

TEST(ColorTools, LuminanceWeighsTheChannelsAndTruncates) {
    // The customary weights 0.299, 0.587 and 0.114 turn 100 into 29.9, 58.7 and 11.4, cut to 29,
    // 58 and 11.
    EXPECT_EQ(ShiftColorByLuminance(0x0000FF, 100), 0x1D1DFFu);
    EXPECT_EQ(ShiftColorByLuminance(0x00FF00, 100), 0x3AFF3Au);
    EXPECT_EQ(ShiftColorByLuminance(0xFF0000, -100), 0xF40000u);
}

TEST(ColorTools, BlendsAndSwapsKeepTheChannelsApartAndClearTheTopByte) {
    EXPECT_EQ(SwapRedBlue(0x12345678), 0x785634u);
    EXPECT_EQ(BlendColors(White, 0, 128), 0x7F7F7Fu);
    EXPECT_EQ(BlendColors(0xFF123456, White, 256), 0x123456u);
    // A weight of 64 in 256 takes a quarter of the first colour: blue 63.75, green 191.25, red 16
    // + 96 = 112, with fractions cut off.
    EXPECT_EQ(BlendColors(0x80FF0040, 0x8000FF80, 64), 0x3FBF70u);
}

TEST(ColorTools, BevelPartnersFollowTheLuminance) {
    TShade shade;
    InitShade(shade, White, 64);
    // The factor is the amount times the luminance over 256: 64 * 255 / 256.
    EXPECT_EQ(shade.Factor, 63.75f);
    EXPECT_EQ(shade.Dark, 0xBFBFBFu);
    EXPECT_EQ(MakeBevelColors(0, 64).Light, 0u);
    EXPECT_EQ(MakeBevelColors(White, 200).Dark, 0x383838u) << "the product needs more than 32 bits";

    InitShade(shade, 0x808080, 5);
    EXPECT_EQ(shade.Light, 0x828282u) << "2.5 rounds to even";
    EXPECT_EQ(ShadeColor(shade, 0), 0x808080u);
    // -3 * 2.5 is -7.5, which rounds to the even -8. Starting from the rounded 2 would have given
    // -6.
    EXPECT_EQ(ShadeColor(shade, -3), 0x787878u);

    const TBevelColors bevel = MakeBevelColorsEx(0x808080, 7, 32);
    // 7 * 128 / 256 is 3.5, so Dark is 4 lower; 32 makes Light 16 higher.
    EXPECT_EQ(bevel.Dark, 0x7C7C7Cu);
    EXPECT_EQ(bevel.Light, 0x909090u);
}

TEST(ColorTools, HuesAreSlightlyStretchedAndNotWrapped) {
    // The stretch is 42.6 / 42.5, which makes a third 0.3341176. Magenta lies a sixth below red
    // and stays negative.
    const std::pair<TColor, THLS> cases[] = {{0x0000FF, {0, 0.5f, 1}},          {0x00FF00, {0.3341176f, 0.5f, 1}},
                                             {0xFF0000, {0.6682353f, 0.5f, 1}}, {0xFF00FF, {-0.1670588f, 0.5f, 1}},
                                             {0x333333, {0, 0.2f, 0}},          {0x333366, {0, 0.3f, 1.0f / 3}},
                                             {0x9999CC, {0, 0.7f, 1.0f / 3}}};
    for (const auto& [color, expected] : cases) {
        SCOPED_TRACE(color);
        const THLS hls = RGBToHLS(color);
        EXPECT_NEAR(hls.H, expected.H, 1e-6);
        EXPECT_NEAR(hls.L, expected.L, 1e-6);
        EXPECT_NEAR(hls.S, expected.S, 1e-6);
    }
}

TEST(ColorTools, ColoursComeBackFromTheirUnstretchedHue) {
    for (TColor color = 0; color <= White; color += 0x1F3D) {
        const THLS hls = RGBToHLS(color);
        // The way back expects a plain hue, so the stretch is taken out first.
        ASSERT_EQ(HLSToRGB(hls.H * 42.5f / 42.6f, hls.L, hls.S), color);
    }
}

TEST(ColorTools, ColorizingKeepsTheLightnessOfTheBase) {
    // A lightness of 0.2 in full red means a maximum of 0.4, or 0x66. The grey tint below has no
    // saturation, so the lightness 0.6 gives three equal bytes of 0x99.
    EXPECT_EQ(ColorizeColor(0x333333, 0x0000FF), 0x000066u);
    EXPECT_EQ(ColorizeColor(0x9933FF, 0x101010), 0x999999u);
}

} // namespace
