/*
 * Pins down the formula language with tables of formulas and the values or errors they must give.
 * The expected numbers rest on the variables a = 2, b = 3 and c = 5. Faults are grouped by how
 * they surface: parser messages and other exceptions while compiling, then invalid operations that
 * wait for evaluation. Error cases use a new parser for each formula, so that no state carries
 * over.
 */
#include "expr/Formulas.h"

namespace {

using namespace std::string_view_literals;

// clang-format off

TEST(Syntax, Literals) {
    // An exponent without digits counts as zero, so "1e-*3" is 1*3. Hexadecimal takes e as a
    // digit, making "$1e+1" 30 + 1, and fills a signed 32-bit integer, making "$ffffffff" -1. The
    // last text has an embedded zero byte, which only a `sv` literal carries along.
    ExpectValues({
        {"12.5", 12.5}, {".5", 0.5}, {"5.", 5}, {"0.1", 0.1}, {"1E3", 1000}, {"25e-1", 2.5}, {"1e+2", 100},
        {".", 0}, {"1e", 1}, {"2e-", 2}, {".e5", 0}, {"1e-*3", 3},
        {"5e-324", 0x1p-1074}, {"1000e-400", 0}, {"1e-99999999999", 0}, {"0e99999999999", 0},
        {"5940921565385187e5", 0x1.01a57aa5e4a15p69}, {"6340226430095907e16", 0x1.901fe1e92dffdp105},
        {"$FF", 255}, {"$ffffffff", -1}, {"$0000000001", 1}, {"$1e+1", 31},
        {" \tMAX (\r\nA ,\0B ) \x1f"sv, 3},
    });
}

TEST(Syntax, PrioritiesAndGrouping) {
    // A sign binds tighter than ^, so "-2^2" is 4, and powers group from the left: "2^3^2" is 8^2.
    // The factorial comes before ^, so "2^sqr(2)!" is 2^24. `in` comes before +, so "1+a in 2" is
    // 1 + 1, while `not` waits for the comparison in "not 2=3".
    ExpectValues({
        {"a+b*c", 17}, {"a*b+c", 11}, {"(a+b)*c", 25}, {"(a)+(b)", 5}, {"(((a)))", 2}, {"a-b-c", -6}, {"12/a/b", 2},
        {"a*b^2", 18}, {"2^3^2", 64}, {"-2^2", 4}, {"2*3!", 12}, {"-3!", 1}, {"3!!", 720}, {"3!-1", 5},
        {"1+7 mod 4*2", 7}, {"1+7 div 2*2", 7}, {"a+1=b", 1}, {"1+a in 2", 2}, {"3>2>1", 0},
        {"1 or 0 and 0", 0}, {"0 and 0 or 1", 1}, {"1 or 1 xor 1", 0}, {"not 2=3", 1}, {"not 0 and 0", 0},
        {"max(a,b*2)+1", 7}, {"max(min(c,b),(a))*sqr(2)", 12}, {"2^sqr(2)!", 0x1p24}, {"seven*seven", 49},
    });
}

TEST(Syntax, RunsOfSignsAndOfNotCollapse) {
    // Pairs of `not` vanish instead of being computed. `not 256` gives 1, so computing it twice
    // would give `not 1` and could not return 256.
    ExpectValues({
        {"1--2", 3}, {"1---2", -1}, {"-+-+-a", -2}, {"+a", 2}, {"-(-a)", 2}, {"a*-b", -6}, {"max(-1,-2)", -1},
        {"not not 256", 256}, {"not not not 256", 1}, {"(not not 256)", 256}, {"1+not not 256", 257},
    });
}

TEST(Syntax, SurplusArgumentsAreNeitherCheckedNorEvaluated) {
    // `max` uses two arguments, so a division by zero, a string or a bare `sin` after them has no
    // effect.
    ExpectValues({
        {"max(1,2,3)", 2}, {"max(1,2,3,4,5,6+7)", 2}, {"max(1,2,1 div 0,'x',sin)", 2}, {"a not b", 3}, {"3!4", 6},
    });
}

TEST(Syntax, StringsAreCompared) {
    // Bytes compare as unsigned, which puts \xe9 after z. A blank belongs to its list item, so 'b'
    // is not in 'a, b', and a trailing comma ends in an empty item. Comparisons bind tighter than
    // +, so "'a'='a'+'b'='b'" is 1 + 1.
    ExpectValues({
        {"'abc' = 'ABC'", 1}, {"'a'='b'", 0}, {"'b'>'a'", 1}, {"'a'>'a'", 0}, {"'a'<'ab'", 1}, {"'a'<'a'", 0},
        {"'\xe9'>'z'", 1}, {"'a'>='a'", 1}, {"'a'>='b'", 0}, {"'a'<='a'", 1}, {"'b'<='a'", 0},
        {"'b' in 'a,b,c'", 1}, {"'d' in 'a,b,c'", 0}, {"'b' in 'a, b'", 0}, {"'' in 'a,'", 1},
        {"if('x' in 'a,x', 1, 2)", 1}, {"1+'a'='b'", 1}, {"'a'='a'+'b'='b'", 2},
        {"'a'='a", 0}, {"''='", 1},
    });
}

// clang-format on

TEST(Syntax, ErrorsHaveTheirMessages) {
    // The space message starts with the operand before the gap, already converted from
    // hexadecimal: "$ff pi" reports 255.
    const struct {
        std::string_view Message;
        std::vector<std::string_view> Formulas;
    } cases[] = {
        {"Invalid identifier: abc_1", {"12ABC_1", "((abc_1"}},
        {"Invalid identifier: ==", {"a==b", "a===b"}},
        {"Invalid identifier: =>", {"a=>b"}},
        {"Invalid identifier: !=", {"a!=b"}},
        {"Invalid identifier: :=", {"a:=b"}},
        {"Invalid identifier: &&", {"a&&b"}},
        {"Invalid identifier: ||", {"a||b"}},
        {"Invalid identifier: @", {"-@a"}},
        {"Invalid identifier: \xc3", {"\xc3\xa9"}},
        {"Invalid identifier: $xyz", {"$xyz"}},
        {"Unequal brackets", {"((a)", "a b)"}},
        {"2 two space limited variables/constants", {"2 3", "2a", "2'x'"}},
        {"255 two space limited variables/constants", {"$ff pi"}},
        {"Empty brackets ()", {"seven()", "( )", ")+("}},
        {"Missing operand between )(", {"(2)(3)"}},
        {"Missing operand between ) and constant/variable", {"(2)3", ")a("}},
        {"Missing operand between constant/variable and (", {"2(3)"}},
        {"<> is not a valid string operand", {"'a' <> 'b'"}},
        {", is not a valid string operand", {"if(a,'x','y')"}},
        {"Syntax error", {"a,b", "2 seven", "seven(1)", "a)+(b", "max(1,2,3,4,a seven)", "(a,b)+sin a"}},
        {"Syntax error", {"2sin(a)", "a cos(b)", "sin(a)cos(b)", "sin(a)seven", "1+sin(a)seven*2", "sin(a),"}},
        {"Syntax error: function or operand has too few arguments",
         {"a+", "*a", "+", "sin", "1+sin", "max(1)", "not -a", "a*not b", "a and not not", "max(a, not not 0)"}},
    };
    for (const auto& [message, formulas] : cases) {
        for (const std::string_view formula : formulas)
            EXPECT_EQ(TTestParser().ErrorOf(formula), message) << formula;
    }
}

TEST(Syntax, OtherFaultsAreNoParserExceptions) {
    for (const char* formula : {" ", "sin a", "sin+1", "2*3 sin", "max(1,,2)", "max(1,)", "not not", "(not not)"})
        EXPECT_THROW(TTestParser().AddExpression(formula), EListError) << formula;
    // $100000000 needs 33 bits and 1e400 exceeds a double's range. Exponents that are too small
    // give 0 instead, as among the literals.
    for (const char* formula : {"$100000000", "$1.5", "$.", "1e400", "0.001e400", "1e99999999999"})
        EXPECT_THROW(TTestParser().AddExpression(formula), EConvertError) << formula;
}

TEST(Syntax, AStringOrSeparatorUsedAsANumberFailsWhenEvaluated) {
    for (const char* formula : {"'a'", "'a'+1", "sin('a')", "'a'='b'='c'", ",", "(,)", "a+,"}) {
        TTestParser parser;
        parser.AddExpression(formula);
        EXPECT_THROW(parser.Evaluate(), EInvalidOperation) << formula;
        // Folding can evaluate while the formula compiles, so the expectation spans both steps.
        EXPECT_THROW(TTestParser(true).ValueOf(formula), EInvalidOperation) << formula;
    }
}

} // namespace
