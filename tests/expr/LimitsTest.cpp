/*
 * Drives the expression parser to its extremes: formulas of 100,000 repeated pieces, evaluation
 * that must not touch the heap, and surplus arguments or failed compiles that must give back their
 * memory. The last two tests read the counters kept by the test program's own `operator new` and
 * `operator delete`, so they see only memory that passes through those.
 */
#include "expr/Formulas.h"

#include "harness/Allocations.h"

namespace {

std::string Repeated(std::string_view text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i)
        result += text;
    return result;
}

// Recursion would overflow the stack at these sizes, and a quadratic pass would take minutes.
TEST(Limits, FormulasOfAnyDepthAndLengthCompile) {
    constexpr int Many = 100'000;
    const struct {
        std::string_view Before, Middle, After;
        double Value;
    } cases[] = {
        {"(", "a", ")", 2},
        {"abs(", "a", ")", 2},
        {"1+(", "a", ")", Many + 2},
        {"", "a", "+1", Many + 2},
        {"", "1", "+1", Many + 1},
        {"", "a", "+(1+0)", Many + 2},
        {"", "a", "+'x'='x'", Many + 2},
        {"--", "a", "", 2},
        {"not ", "a", "", 2},
        {"max(1,2,", "a", ")", 2},
        {"(", "", ")", NotANumber},
    };
    for (const auto& [before, middle, after, value] : cases) {
        SCOPED_TRACE(std::string(before) + std::string(middle) + std::string(after));
        TTestParser parser(true);
        parser.AllowEmptyBrackets = true;
        const double result = parser.ValueOf(Repeated(before, Many) + std::string(middle) + Repeated(after, Many));
        // NaN equals nothing, itself included, so the case of empty brackets must ask `isnan` of
        // both sides.
        EXPECT_TRUE(std::isnan(value) ? std::isnan(result) : result == value) << result;
    }
}

TEST(Limits, EvaluatingAllocatesNothing) {
    TTestParser parser;
    // Strings this long do not fit a `std::string`'s inline buffer, so a copy made while
    // evaluating would be counted.
    std::string formula = "'longer than a short string' in 'this,one is longer than a short string too'";
    for (const TExprWord* word : parser.WordsList) {
        // A name that ends in @ cannot be written in a formula, as @ is an invalid identifier
        // there.
        if (word->IsOperator() && !word->Name.ends_with('@'))
            formula += "+(a " + word->Name + " b)";
        else if (!word->IsOperator() && word->NArgs() > 0)
            formula += "+" + word->Name + "(a,b,c)";
    }
    parser.AddExpression(formula);
    EXPECT_EQ(CountAllocations([&] { parser.Evaluate(); }), 0U);
}

TEST(Limits, SurplusArgumentsAndFailedCompilesLeakNothing) {
    // Taken before the parser exists and compared after its scope has closed, so the parser's own
    // memory must be back too.
    const std::size_t before = BytesInUse();
    {
        TTestParser parser(true);
        parser.AddExpression("max(1,2,3+4,5,sin(6))");
        for (const char* formula : {"1+x", "1+(2 3)", "1+'a'<>'b'", "1+(2,3)", "1+max(2,,3)", "1+2*", "a+2+(3 div 0)"})
            EXPECT_THROW(parser.AddExpression(formula), EException);
    }
    EXPECT_EQ(BytesInUse(), before);
}

} // namespace
