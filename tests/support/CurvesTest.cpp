/*
 * Checks the power and volume curves at their ends and in between, and the shared pan gains that
 * SetPanLaw replaces.
 */
#include "support/Curves.h"

#include <gtest/gtest.h>

namespace {

TEST(Curves, ThePowerCurveRunsFromZeroToItsTension) {
    // The values fit (1 + tension)^x - 1: for 0.5 and 3, the root of 4 less 1.
    const float cases[][3] = {{0, 5, 0}, {0.3f, 0, 0}, {1, 2, 2}, {0.5f, 3, 1}, {2, 1, 3}, {0.5f, -0.75f, -0.5f}};
    for (const auto& [x, tension, expected] : cases)
        EXPECT_EQ(PowerCurve(x, tension), expected) << x << ' ' << tension;
}

TEST(Curves, TheVolumeRunsFromZeroToExactlyOne) {
    EXPECT_EQ(VolumeFromLevel(0), 0);
    // Half the range gives (11^0.5 - 1) / 10.
    EXPECT_FLOAT_EQ(VolumeFromLevel(6400), 0.2316625f);
    EXPECT_EQ(VolumeFromLevel(12800), 1);
}

TEST(Curves, OnlyPanLawOneHasACentreGainOfOne) {
    // Must be read before SetPanLaw is called: it is the start-up gain, equal to that of law 7.
    const float unset = PanNormGain;
    SetPanLaw(1);
    EXPECT_EQ(PanCentreGain, 1);
    EXPECT_FLOAT_EQ(PanNormGain, 1.8148471f);
    SetPanLaw(7);
    EXPECT_EQ(PanLaw, 7);
    EXPECT_FLOAT_EQ(PanCentreGain, 1.4142135f);
    EXPECT_FLOAT_EQ(PanNormGain, 2.5665812f);
    EXPECT_FLOAT_EQ(PanNormGain, unset);
}

} // namespace
