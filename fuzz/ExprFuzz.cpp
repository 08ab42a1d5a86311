// Compiles and evaluates any bytes, folded and not. Either may fail, but only by one of our own exceptions, and
// folding must not change the outcome.

#include "expr/ParseExpr.h"
#include "expr/Routines.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

constexpr double A = 0.25;
constexpr double B = 0;
constexpr double C = -3;

/// Making a parser costs far more than a compile, so one serves every input.
struct TFuzzedParser : TExpressionParser {
    TFuzzedParser() {
        DefineVariable("a", &A);
        DefineVariable("b", &B);
        DefineVariable("c", &C);
        AddFunction("none", RoutineOf([] { return 7; }), 0);
        AddFunction("four", RoutineOf([](double a, double b, double c, double d) { return a + b + c + d; }), 4);
    }

    std::optional<double> Outcome(std::string_view text, bool optimize) {
        Clear();
        ConstantsList.FreeAll();
        Optimize = optimize;
        AllowEmptyBrackets = text.size() % 2 == 0;
        try {
            AddExpression(text);
            return Evaluate();
        } catch (const EException&) {
            return std::nullopt;
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TFuzzedParser parser;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> plain = parser.Outcome(text, false);
    const std::optional<double> folded = parser.Outcome(text, true);
    if (plain != folded && !(plain && folded && std::isnan(*plain) && std::isnan(*folded)))
        std::abort();
    return 0;
}
