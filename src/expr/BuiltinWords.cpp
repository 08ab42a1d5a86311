/*
 * Defines the operators and functions that a formula can use and puts them into a dictionary.
 * Three constant tables pair each name with a formula, from which `TBuiltin` derives the routine
 * and the number of arguments; `InsertBuiltinWords` turns the rows into words and hands them to
 * the list. Simple arithmetic stands in the rows themselves, while the helpers before them handle
 * rounding to integers, range limits and the floating-point exceptions.
 */
#include "expr/BuiltinWords.h"

#include "expr/Function.h"
#include "expr/Operands.h"
#include "expr/Routines.h"
#include "runtime/FPUControl.h"
#include "runtime/Rounding.h"
#include "support/SysTools.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

// Saved songs depend on every value here, the odd ones included. A host's control word may trap on the exceptions
// that a value raises, so each raises what its computation would on the x87, also where the runtime's routine
// answers an edge case without them.

namespace {

/// The precision that the processor computes in anyway: extended on the x87, double with SSE.
using TReal = std::double_t;

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
// Absolute, so it matters only next to zero: 0 and 1e-31 count as equal, but 0.1 + 0.2 and 0.3,
// some 5.6e-17 apart, do not.
constexpr long double Tolerance = 1e-30L;
// 170! is about 7.3e306, and 171! exceeds the largest double. The limit also bounds the loop in
// `Factorial`.
constexpr int LargestFiniteFactorial = 170;

std::int64_t Round(double a) {
    return RoundToInt64(a);
}

/// What "if" and "not" take for a truth value.
std::uint8_t LowByte(double a) {
    // Only the low eight bits of the rounded number count, so 256 and 0.4 are both false, while -1
    // becomes 255 and is true.
    return static_cast<std::uint8_t>(Round(a));
}

double Factorial(double a) {
    const std::int64_t n = Round(a);
    if (n > LargestFiniteFactorial) {
        RaiseOverflow(); // As the product would.
        return std::numeric_limits<double>::infinity();
    }
    long double product = 1;
    for (int factor = 2; factor <= n; ++factor)
        product *= factor;
    return static_cast<double>(product);
}

/// The processor would trap on these operands, and a trap is no exception.
std::lldiv_t Divide(double a, double b) {
    // Both operands are rounded before dividing, and the quotient is cut towards zero: -7 and 2
    // give -3 with the remainder -1.
    const std::int64_t dividend = Round(a);
    const std::int64_t divisor = Round(b);
    if (divisor == 0)
        throw EDivByZero();
    if (dividend == INT64_MIN && divisor == -1)
        throw EIntOverflow();
    return {.quot = dividend / divisor, .rem = dividend % divisor};
}

double PowerBySquaring(long double base, std::int32_t exponent) {
    auto bits = static_cast<std::uint32_t>(std::abs(std::int64_t{exponent}));
    long double result = bits & 1 ? base : 1;
    // Shifting before squaring ends the loop at the highest set bit, so no unused square can
    // overflow. For exponent 5, binary 101, `base` becomes a² and then a⁴, and only a⁴ joins the
    // initial a.
    while (bits >>= 1) {
        base *= base;
        if (bits & 1)
            result *= base;
    }
    return static_cast<double>(exponent < 0 ? 1 / result : result);
}

constexpr auto IntPower = [](double a, double b) { return PowerBySquaring(a, static_cast<std::int32_t>(Round(b))); };

constexpr auto Power = [](double a, double b) -> TReal {
    // The range is tested first, because casting a double beyond `int32_t` is undefined; NaN fails
    // the test as well. Whole exponents allow a negative base: -2 to the power 3 is -8. They
    // include 0^0, which is 1, while 0^0.5 reaches the next test and gives 0.
    if (std::abs(b) <= INT32_MAX && static_cast<std::int32_t>(b) == b)
        return PowerBySquaring(a, static_cast<std::int32_t>(b));
    if (a == 0)
        return 0;
    // The value is e^(b ln a), an invalid operation in these cases, although `pow` may give one.
    if (a < 0 || (a == 1 && !std::isfinite(b))) {
        RaiseInvalidOperation();
        return NotANumber;
    }
    return std::pow(TReal{a}, TReal{b});
};

constexpr auto Equal = [](long double a, long double b) { return std::abs(a - b) < Tolerance; };
constexpr auto Unequal = [](long double a, long double b) {
    return std::isunordered(a, b) || std::abs(a - b) > Tolerance;
};

TReal SquareRoot(TReal a) {
    const TReal root = std::sqrt(a);
    if (std::isless(a, 0)) [[unlikely]]
        RaiseInvalidOperation();
    return root;
}

TReal Logarithm(TReal a) {
    const TReal logarithm = std::log(a);
    // Written as a negation so that zero, negative numbers and NaN all enter; NaN then matches
    // neither branch and raises nothing.
    if (!std::isgreater(a, 0)) [[unlikely]] {
        if (a == 0)
            RaiseZeroDivide();
        else if (std::isless(a, 0))
            RaiseInvalidOperation();
    }
    return logarithm;
}

/// `result`, with the overflow raised where a finite `a` gave an infinity.
TReal Overflowing(TReal result, TReal a) {
    if (std::isinf(result) && std::isfinite(a)) [[unlikely]]
        RaiseOverflow();
    return result;
}

/// As ln(a + √(a² − 1)), which takes the root or the logarithm of a negative number below 1.
TReal InverseCosh(TReal a) {
    const TReal value = std::acosh(a);
    if (std::isless(a, 1)) [[unlikely]]
        RaiseInvalidOperation();
    return value;
}

/// As ln((1 + a) ÷ (1 − a)) ÷ 2, which takes the logarithm of 0 at ±1 and of a negative number beyond.
TReal InverseTanh(TReal a) {
    const TReal value = std::atanh(a);
    if (std::abs(a) == 1) [[unlikely]]
        RaiseZeroDivide();
    else if (std::isgreater(std::abs(a), 1)) [[unlikely]]
        RaiseInvalidOperation();
    return value;
}

/// The other leg of a right triangle with the hypotenuse 1.
TReal OtherLeg(TReal a) {
    // The factored form stays accurate near ±1, where squaring `a` first would lose digits. Beyond
    // ±1 the product is negative, so `SquareRoot` raises the invalid operation for arcsin and
    // arccos. For 0.6 it gives √(1.6 · 0.4) = 0.8.
    return SquareRoot((1 + a) * (1 - a));
}

struct TBuiltin {
    template <class Formula>
    constexpr TBuiltin(const char* name, int priority, Formula formula)
        : Name(name), Routine(RoutineOf(formula)), NArgs(ArgCountOf(formula)), Priority(priority) {}

    template <class Formula>
    constexpr TBuiltin(const char* name, Formula formula) : TBuiltin(name, 0, formula) {}

    // `InsertBuiltinWords` unpacks these members by position, so their order must match its
    // bindings; swapping the two integers would still compile.
    const char* Name;
    TExprFunc Routine;
    int NArgs;
    int Priority;
};

enum TPriority {
    prTightest = 10,
    prPower = 20,
    prProduct = 30,
    prSum = 40,
    prComparison = 50,
    prNot = 60,
    prLogic = 70
};

constexpr TBuiltin ArithmeticOperators[] = {
    {"!", prTightest, [](double a) { return Factorial(a); }},
    {"%", prTightest, [](double a) { return a * 0.01; }},
    {"-@", prTightest, [](double a) { return -a; }},
    {"+@", prTightest, [](double a) { return a; }},
    {"^", prPower, Power},
    {"^@", prPower, IntPower},
    {"*", prProduct, [](double a, double b) { return a * b; }},
    {"/", prProduct, [](double a, double b) { return a / b; }},
    {"div", prProduct, [](double a, double b) { return Divide(a, b).quot; }},
    {"mod", prProduct, [](double a, double b) { return Divide(a, b).rem; }},
    {"+", prSum, [](double a, double b) { return a + b; }},
    {"-", prSum, [](double a, double b) { return a - b; }},
};

// With a NaN operand `<` and `<>` are true and the other comparisons false. `>` and `<` ignore the
// tolerance. `not` flips only the lowest bit, so it turns 2 into 3, and the last three work on all
// bits of the rounded integers: 6 and 3 give 2 with `and`.
constexpr TBuiltin BooleanOperators[] = {
    {">", prComparison, [](double a, double b) { return a > b; }},
    {">=", prComparison, [](double a, double b) { return a + Tolerance >= b; }},
    {"<=", prComparison, [](double a, double b) { return b + Tolerance >= a; }},
    {"<", prComparison, [](double a, double b) { return a < b || std::isunordered(a, b); }},
    {"<>", prComparison, Unequal},
    {"=", prComparison, Equal},
    {"in", prTightest, Equal},
    {"not", prNot, [](double a) { return LowByte(a) ^ 1; }},
    {"or", prLogic, [](double a, double b) { return Round(a) | Round(b); }},
    {"and", prLogic, [](double a, double b) { return Round(a) & Round(b); }},
    {"xor", prLogic, [](double a, double b) { return Round(a) ^ Round(b); }},
};

// Arguments are computed before the routine runs, so `if` evaluates both branches, and an
// exception in the unused one still counts. `logN` takes the base first: 2 and 8 give 3. With a
// NaN argument `max` returns its second and `min` its first. `trunc` passes through single
// precision, where 0.99999999 is already 1.
constexpr TBuiltin Functions[] = {
    {"exp", [](TReal a) { return Overflowing(std::exp(a), a); }},
    {"if", [](double a, double b, double c) { return LowByte(a) != 0 ? b : c; }},
    {"sqr", [](double a) { return a * a; }},
    {"sqrt", [](TReal a) { return SquareRoot(a); }},
    {"abs", [](double a) { return std::abs(a); }},
    {"round", [](double a) { return Round(a); }},
    {"trunc", [](double a) { return FastTrunc(RoundToSingle(a)); }},
    {"ln", [](TReal a) { return Logarithm(a); }},
    {"log10", [](TReal a) { return std::log10(a); }},
    {"logN", [](long double a, long double b) { return std::log2(b) / std::log2(a); }},
    {"power", Power},
    {"pow", Power},
    {"intpower", IntPower},
    {"max", [](double a, double b) { return a >= b ? a : b; }},
    {"min", [](double a, double b) { return a > b ? b : a; }},
    {"sin", [](TReal a) { return std::sin(a); }},
    {"cos", [](TReal a) { return std::cos(a); }},
    {"tan", [](TReal a) { return std::tan(a); }},
    {"arcsin", [](TReal a) { return std::atan2(a, OtherLeg(a)); }},
    {"arccos", [](TReal a) { return std::atan2(OtherLeg(a), a); }},
    {"arctan2", [](TReal a, TReal b) { return std::atan2(a, b); }},
    {"sinh", [](TReal a) { return Overflowing(std::sinh(a), a); }},
    {"cosh", [](TReal a) { return Overflowing(std::cosh(a), a); }},
    {"tanh", [](TReal a) { return std::tanh(a); }},
    {"arcsinh", [](TReal a) { return std::asinh(a); }},
    {"arccosh", [](TReal a) { return InverseCosh(a); }},
    {"arctanh", [](TReal a) { return InverseTanh(a); }},
    {"degtorad", [](double a) { return a * 0.017453292519943295; }},
    {"radtodeg", [](double a) { return a * 57.29577951308232; }},
};

} // namespace

void InsertBuiltinWords(TExpressList& words, char argSeparator) {
    words.Insert(std::make_unique<TLeftBracket>("("));
    words.Insert(std::make_unique<TRightBracket>(")"));
    words.Insert(std::make_unique<TComma>(std::string_view(&argSeparator, 1)));
    words.Insert(std::make_unique<TDoubleConstant>("pi", std::numbers::pi));
    for (const auto& [name, routine, nArgs, priority] : ArithmeticOperators)
        words.Insert(std::make_unique<TFunction>(name, routine, nArgs, true, priority));
    // The class marks the result as boolean, which `TExprChain` reports and constant folding
    // preserves.
    for (const auto& [name, routine, nArgs, priority] : BooleanOperators)
        words.Insert(std::make_unique<TBooleanFunction>(name, routine, nArgs, true, priority));
    for (const TBuiltin& function : Functions)
        words.Insert(std::make_unique<TFunction>(function.Name, function.Routine, function.NArgs));
}
