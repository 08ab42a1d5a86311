/*
 * Evaluates formulas made of the plug-in's words and compares the unclamped results with known
 * values. Where a word depends on its surroundings, the song position, the pointer or MouseArea is
 * set first. Rand carries its sequence from one evaluation to the next, so the order of calls
 * matters there.
 */
#include "plugin/PlugTest.h"
#include "plugin/PlugWords.h"

#include <mmsystem.h>

#include <cmath>
#include <numbers>

using Words = TPlugTest;

TEST_F(Words, ComputeTheirValues) {
    // Int and Frac cut towards zero. CoSec(0) and Sec of not-a-number give 1. Case takes its last
    // argument when the first is below 1, which not-a-number is not. IfE compares exactly, and
    // 0.1+0.2 is not quite 0.3 in binary.
    const std::pair<const char*, double> cases[] = {
        {"Int(-2.7)", -2},
        {"Int(2^40+0.5)", 0x1p40},
        {"Frac(-2.75)", -0.75},
        {"Sum(2, 3)", 5},
        {"Neg(2)", -2},
        {"Log2(32)", 5},
        {"Tg(pi/3)", std::sqrt(3)},
        {"CTg(pi/6)", std::sqrt(3)},
        {"ArcTg(1)", std::numbers::pi / 4},
        {"Sec(pi/3)", 2},
        {"CoSec(-pi/6)", -2},
        {"CoSec(0)", 1},
        {"Sec(0/0)", 1},
        {"Case(1, 5, 7)", 5},
        {"Case(0.999, 5, 7)", 7},
        {"Case(0/0, 5, 7)", 5},
        {"IfE(0.1+0.2, 0.3)", 0},
        {"Tension(0.3, 0)", 0.3},
        {"Tension(0.3, 0/0)", 0.3},
        {"Tension(0.5, 3)", 2.0 / 3},
        {"Tension(0.5, -3)", 1.0 / 3},
        {"Tension(0.75, 15)", 14.0 / 15},
    };
    for (const auto& [formula, value] : cases)
        EXPECT_NEAR(ValueOf(formula), value, 1e-7) << formula;
    EXPECT_EQ(ValueOf("Log2(0)"), -INFINITY);
    EXPECT_EQ(ValueOf("CTg(0)"), INFINITY);
}

TEST_F(Words, ComparisonsEachHaveTheirOwnAnswerToNotANumber) {
    // The digits are the answers for 1, 2, 3 and not-a-number against 2. IfE, IfL and IfLE say 1
    // to the last, IfG and IfGE 0.
    const std::pair<std::string, std::string> cases[] = {
        {"IfE", "0101"}, {"IfL", "1001"}, {"IfG", "0010"}, {"IfLE", "1101"}, {"IfGE", "0110"},
    };
    for (const auto& [word, expected] : cases) {
        std::string answers;
        for (const char* first : {"1", "2", "3", "0/0"})
            answers += static_cast<char>('0' + ValueOf(word + "(" + first + ", 2)"));
        EXPECT_EQ(answers, expected) << word;
    }
}

TEST_F(Words, RandFollowsAFixedSequenceThatSeededRandLeavesAlone) {
    // The sequence is seed * 134775813 + 1 from a seed of 0: first 1, then 134775814. Multiplying
    // by 2^32 turns the fraction back into that integer.
    EXPECT_EQ(ValueOf("Rand") * 0x1p32, 1);
    EXPECT_EQ(ValueOf("SeededRand(0)") * 0x1p32, 1);
    // 0.1 is 0x3FB999999999999A, whose halves give 0xA6200003, which is stirred into 0x32DA6546.
    EXPECT_EQ(ValueOf("SeededRand(0.1)") * 0x1p32, 4104917599.0);
    EXPECT_EQ(ValueOf("Rand") * 0x1p32, 134775814);
}

TEST_F(Words, SongTimeNeedsAResolutionFromAnyInstance) {
    Host.SongPosition = -192;
    EXPECT_EQ(ValueOf("SongTime"), 0);

    // The temporary instance is gone after this statement, yet its 96 stays in force and the zeros
    // below do not replace it. -192 times a single-precision 1/96 gives the slight excess over -2.
    TPlugInstance(Host, CreatePlugInstance).SetResolution(96);
    Instance->SetResolution(0);
    Instance->Command(hcSetResolution, 0);
    EXPECT_NEAR(ValueOf("SongTime"), -2.0000000596, 1e-10);
}

TEST_F(Words, ClocksAreThoseOfWindows) {
    const DWORD before = timeGetTime();
    const double time = ValueOf("Time");
    EXPECT_GE(time, before);
    EXPECT_LE(time, timeGetTime());

    const auto today = [] {
        SYSTEMTIME now;
        FILETIME since1601;
        GetLocalTime(&now);
        SystemTimeToFileTime(&now, &since1601);
        // A FILETIME counts units of 100 ns, 864,000,000,000 to a day. The start of 1601 lies
        // 109,205 days before 30 December 1899, which is day zero here.
        return static_cast<double>(std::bit_cast<std::int64_t>(since1601) / 864'000'000'000 - 109'205);
    };
    // The day is read before and after, since midnight may fall in between.
    const double first = today();
    const double date = ValueOf("Date");
    EXPECT_TRUE(date == first || date == today()) << date;
}

TEST_F(Words, MouseIsMeasuredAgainstTheAreaWithoutClamping) {
    EXPECT_EQ(MouseArea, (TArea{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}));

    MovePointer({600, 150});
    MouseArea = {100, 50, 200, 400};
    // (600 - 100) / 200 lies beyond the right edge. Y runs upwards from the bottom at 450: (450 -
    // 150) / 400 = 0.75.
    EXPECT_EQ(ValueOf("MouseX"), 2.5);
    EXPECT_EQ(ValueOf("MouseY"), 0.75);
    MouseArea = {};
    EXPECT_TRUE(std::isfinite(ValueOf("MouseX + MouseY")));
}
