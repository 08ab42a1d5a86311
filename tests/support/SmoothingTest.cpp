#include "support/DSP_Smoothing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

/// The share of a jump that has been covered after some steps.
double StepResponse(TSmootherMode mode, double time, int steps) {
    TSmootherSettings settings;
    InitSmoother(settings, mode, time, 0.99);
    TSmootherState state{1, 2, 3, 4};
    ResetSmoother(state, 50);
    double output = 0;
    for (int i = 0; i < steps; ++i)
        output = Smooth(settings, state, 150);
    return (output - 50) / 100;
}

TEST(Smoother, AnswersAJumpInItsTime) {
    const struct {
        TSmootherMode Mode;
        double Time;
        int Steps;
        double Covered, Tolerance;
    } cases[] = {
        {smOnePole, 0, 1, 1, 0},
        {smOnePole, -5, 1, 1, 0},
        {smThirdOrder, NAN, 1, 1, 0},
        {smOnePole, 0.5, 1, 0.99, 1e-12},
        {smOnePole, 10, 1, 1 - 0.630957, 1e-6},
        {smOnePole, 10, 10, 0.99, 1e-12},
        {smThirdOrder, 100, 1, 0, 1e-9},
        {smThirdOrder, 100, 100, 0.926, 2e-3},
        {smThirdOrder, 100, 300, 1, 1e-3},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(StepResponse(c.Mode, c.Time, c.Steps), c.Covered, c.Tolerance) << c.Mode << ' ' << c.Time;
}

TEST(Smoother, TheThirdOrderTakesAtLeastTenSteps) {
    EXPECT_EQ(StepResponse(smThirdOrder, 5, 4), StepResponse(smThirdOrder, 10, 4));
    EXPECT_GT(StepResponse(smThirdOrder, 10, 4), StepResponse(smThirdOrder, 11, 4));
}

TEST(RoundWithRemainder, BothRoutinesRoundToEvenAndStayInsideTheirCount) {
    const auto unchosen = RoundWithRemainder;
    for (const bool sse2 : {true, false}) {
        InitSmoothing({.SSE2 = sse2});
        EXPECT_EQ(RoundWithRemainder != unchosen, sse2);
        std::vector<double> values{9.25, 2.5, -1.5, 3.75, 9.25};
        std::vector<std::int32_t> ints(values.size(), 7);
        RoundWithRemainder(values.data(), ints.data(), 0);
        RoundWithRemainder(values.data(), ints.data(), -3);
        RoundWithRemainder(&values[1], &ints[1], 3);
        EXPECT_EQ(ints, (std::vector<std::int32_t>{7, 2, -2, 4, 7}));
        EXPECT_EQ(values, (std::vector<double>{9.25, 0.5, 0.5, -0.25, 9.25}));
    }
}

} // namespace
