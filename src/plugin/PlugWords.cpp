/*
 * Supplies the functions that formulas can call and registers them with a parser. Most are small
 * lambdas, from which `Add` derives both the parser's routine and the argument count; SongTime
 * takes the evaluation record itself, because it needs the parser's `Context`. The random state,
 * the song scale and the mouse area are shared by all parsers of the process, and `InitPlugWords`
 * must have run before MouseX and MouseY are evaluated.
 */
#include "plugin/PlugWords.h"

#include "expr/ParseExpr.h"
#include "expr/Routines.h"
#include "plugin/VK_NativePlug.h"
#include "runtime/Rounding.h"
#include "support/Curves.h"
#include "toolkit/Input.h"

#include <mmsystem.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>

// Saved songs depend on every value here, those for not-a-number included.

constinit std::atomic<float> SongTimeScale = 0;
constinit std::atomic<std::uint32_t> RandSeed = 0;
constinit TArea MouseArea;

namespace {

// Relies on unsigned arithmetic wrapping at 2^32. From 0 the seeds run 1, 134775814 and so on.
constexpr std::uint32_t NextSeed(std::uint32_t seed) {
    return seed * 134775813 + 1;
}

// Divides by 2^32, which a double does exactly, so the result runs from 0 to just below 1: the
// seed 0x80000000 gives 0.5.
constexpr double FractionOf(std::uint32_t seed) {
    return seed * 0x1p-32;
}

// A failed exchange reloads `seed`, so threads that draw at once each take their own step of the
// sequence. Relaxed order is enough, since the seed guards no other data.
double Rand() {
    std::uint32_t seed = RandSeed.load(std::memory_order_relaxed);
    while (!RandSeed.compare_exchange_weak(seed, NextSeed(seed), std::memory_order_relaxed)) {
    }
    return FractionOf(NextSeed(seed));
}

// Keeps no state: the same argument gives the same number. It works on the bits of the argument,
// so 0 and -0 give different results.
double SeededRand(double a) {
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const auto s = static_cast<std::uint32_t>(bits ^ bits >> 32);
    return FractionOf(NextSeed(s ^ std::rotl(s, 1) ^ std::rotl(s, 2) ^ std::rotl(s, 9) ^ std::rotl(s, 20)));
}

// Rounds first, so that a value too small for a double counts as zero. Zero and not-a-number both
// fail the test and give 1.
double ReciprocalOrOne(long double value) {
    const double rounded = RoundToDouble(value);
    return std::islessgreater(rounded, 0.0) ? 1 / rounded : 1;
}

// A tension of zero or not-a-number fails both tests and returns `x` unchanged, so nothing is ever
// divided by zero.
long double Tension(long double x, long double tension) {
    if (tension > 0)
        return (tension - PowerCurve(RoundToSingle(1 - x), RoundToSingle(tension))) / tension;
    if (tension < 0)
        return PowerCurve(RoundToSingle(x), RoundToSingle(-tension)) / -tension;
    return x;
}

// Counts by the local calendar and drops the time of day: 1 January 1900 is day 2.
int DaysSinceDateZero() {
    using namespace std::chrono;
    constexpr sys_days DateZero = 1899y / December / 30;
    SYSTEMTIME now;
    GetLocalTime(&now);
    return static_cast<int>((sys_days(year(now.wYear) / now.wMonth / now.wDay) - DateZero).count());
}

// An empty area counts as one pixel wide, which avoids dividing by zero. With start 0 and size
// 1920, coordinate 960 gives 0.5 and the last pixel, 1919, stays just below 1.
long double PositionIn(int coordinate, int start, int size) {
    return static_cast<long double>(coordinate - start) / std::max(size, 1);
}

void SongTime(TExprRec& rec) {
    const long double position = static_cast<TNativeVelkinPlug*>(rec.Context)->Host.GetSongPosition();
    rec.Result = static_cast<double>(position * SongTimeScale.load(std::memory_order_relaxed));
}

template <class Formula>
void Add(TExpressionParser& parser, std::string_view name, Formula formula) {
    parser.AddFunction(name, RoutineOf(formula), ArgCountOf(formula));
}

} // namespace

void RegisterMathFunctions(TExpressionParser& parser) {
    Add(parser, "Rand", [] { return Rand(); });
    Add(parser, "SeededRand", [](double a) { return SeededRand(a); });
    // Min, Max and Round count only in a parser that lacks the built-in words of these names.
    Add(parser, "Min", [](double a, double b) { return a >= b ? b : a; });
    // With not-a-number on either side the comparison is false, so Max gives `b` whereas Min gives
    // `a`.
    Add(parser, "Max", [](double a, double b) { return a > b ? a : b; });
    Add(parser, "Int", [](double a) { return std::trunc(a); });
    Add(parser, "Round", [](double a) { return RoundToInt64(a); });
    Add(parser, "Frac", [](double a) { return a - std::trunc(a); });
    // The form of each test decides what not-a-number does: IfE, IfL and IfLE are negated and come
    // out true, while IfG and IfGE come out false.
    Add(parser, "IfE", [](double a, double b) { return !std::islessgreater(a, b); });
    Add(parser, "IfL", [](double a, double b) { return !std::isgreaterequal(a, b); });
    Add(parser, "IfG", [](double a, double b) { return std::isgreater(a, b); });
    Add(parser, "IfLE", [](double a, double b) { return !std::isgreater(a, b); });
    Add(parser, "IfGE", [](double a, double b) { return std::isgreaterequal(a, b); });
    // Case(1, 5, 7) is 5 and Case(0, 5, 7) is 7. Not-a-number as `a` selects `b`, as 1 does.
    Add(parser, "Case", [](double a, double b, double c) { return std::islessgreater(a, 1.0) ? c : b; });
    Add(parser, "Sum", [](double a, double b) { return a + b; });
    Add(parser, "Neg", [](double a) { return -a; });
    Add(parser, "Log2", [](long double a) { return std::log2(a); });
    Add(parser, "Tg", [](long double a) { return std::tan(a); });
    Add(parser, "CTg", [](long double a) { return 1 / std::tan(a); });
    Add(parser, "ArcTg", [](long double a) { return std::atan(a); });
    Add(parser, "Sec", [](long double a) { return ReciprocalOrOne(std::cos(a)); });
    Add(parser, "CoSec", [](long double a) { return ReciprocalOrOne(std::sin(a)); });
}

void RegisterPlugFunctions(TExpressionParser& parser) {
    RegisterMathFunctions(parser);
    parser.AddFunction("SongTime", SongTime, 0);
    // In milliseconds, wrapping to 0 after about 49.7 days.
    Add(parser, "Time", [] { return timeGetTime(); });
    Add(parser, "Date", [] { return DaysSinceDateZero(); });
    Add(parser, "Tension", [](double x, double tension) { return Tension(x, tension); });
    Add(parser, "MouseX", [] { return PositionIn(CursorPos().X, MouseArea.X, MouseArea.Width); });
    // Screen coordinates grow downwards, so the subtraction makes the top edge 1.
    Add(parser, "MouseY", [] { return 1 - PositionIn(CursorPos().Y, MouseArea.Y, MouseArea.Height); });
}

void InitPlugWords() {
    const TRect clip = CursorClipRect();
    MouseArea = {clip.Left, clip.Top, clip.Width(), clip.Height()};
}
