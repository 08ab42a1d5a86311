#include "expr/Formulas.h"

#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double SmallestInt64 = -0x1p63;
constexpr double SmallestInt32 = -0x1p31;

// clang-format off

TEST(BuiltinWords, Arithmetic) {
    ExpectValues({
        {"a+b", 5}, {"a-b", -1}, {"a*b", 6}, {"b/a", 1.5}, {"1/0", Infinity}, {"0/0", NotANumber}, {"50%", 0.5},
        {"1/-0", -Infinity}, {"1e308*10/10", Infinity}, {"1+1e-17-1", 0},
        {"sqr(-3)", 9}, {"sqrt(16)", 4}, {"sqrt(-1)", NotANumber}, {"abs(-3)", 3},
        {"3!", 6}, {"3.4!", 6}, {"3.6!", 24}, {"0!", 1}, {"(-5)!", 1}, {"nan!", 1},
        {"170!", 7.257415615307999e306}, {"171!", Infinity}, {"1e18!", Infinity},
        {"max(a,b)", 3}, {"max(1,nan)", NotANumber}, {"max(nan,1)", 1}, {"1/max(-0,0)", -Infinity},
        {"min(b,a)", 2}, {"min(1,nan)", 1}, {"min(nan,1)", NotANumber}, {"1/min(0,-0)", Infinity},
    });
}

TEST(BuiltinWords, IntegersAreRoundedToEven) {
    ExpectValues({
        {"round(2.5)", 2}, {"round(3.5)", 4}, {"round(-2.5)", -2}, {"round(1e18)", 1e18},
        {"round(nan)", SmallestInt64}, {"round(1e19)", SmallestInt64},
        {"trunc(-2.7)", -2}, {"trunc(2^24+1)", 0x1p24}, {"trunc(2.99999999)", 3},
        {"trunc(3e9)", SmallestInt32}, {"trunc(1e300)", SmallestInt32}, {"trunc(nan)", SmallestInt32},
        {"7 div 2", 3}, {"-7 div 2", -3}, {"7.5 div 2", 4}, {"6.5 div 2", 3}, {"1e15 div 1e3", 1e12},
        {"-7 mod 2", -1}, {"7 mod -2", 1},
        {"1 and 0.4", 0}, {"6 and 3", 2}, {"5 or 3", 7}, {"5 xor 1", 4}, {"2^40 or 1", 0x1p40 + 1},
        {"not 0", 1}, {"not 1", 0}, {"not 2", 3}, {"not 256", 1}, {"not (-1)", 254},
        {"if(256,1,2)", 2}, {"if(0.5,1,2)", 2}, {"if(-1,1,2)", 1}, {"if(nan,1,2)", 2},
    });
}

TEST(BuiltinWords, ComparisonsHaveAToleranceAndFixedAnswersForNotANumber) {
    ExpectValues({
        {"b>a", 1}, {"a>a", 0}, {"1e-31>0", 1}, {"nan>1", 0},
        {"a<b", 1}, {"a<a", 0}, {"0<1e-31", 1}, {"nan<1", 1}, {"1<nan", 1},
        {"a>=a", 1}, {"a>=b", 0}, {"0>=1e-31", 1}, {"0>=1e-29", 0}, {"nan>=1", 0},
        {"a<=a", 1}, {"b<=a", 0}, {"1e-31<=0", 1}, {"1e-29<=0", 0}, {"nan<=1", 0},
        {"1e-31=0", 1}, {"0=1e-29", 0}, {"0.1+0.2=0.3", 0}, {"nan=nan", 0}, {"a in 2", 1}, {"a in b", 0},
        {"1e-31<>0", 0}, {"0<>1e-29", 1}, {"nan<>nan", 1}, {"inf<>inf", 0},
    });
}

TEST(BuiltinWords, Powers) {
    ExpectValues({
        {"a^b", 8}, {"(-a)^b", -8}, {"2^-1", 0.5}, {"0^0", 1}, {"nan^0", 1}, {"0^-1", Infinity},
        {"2^-1074", 0x1p-1074}, {"pow(9,0.5)", 3}, {"power(16,0.25)", 2},
        {"0^0.5", 0}, {"0^-0.5", 0}, {"0^nan", 0}, {"(-8)^(1/3)", NotANumber}, {"1^nan", NotANumber},
        {"1^inf", NotANumber}, {"0.5^inf", 0}, {"inf^0.5", Infinity}, {"(-1)^2147483647", -1},
        {"intpower(2,2.5)", 4}, {"intpower(2,-2)", 0.25}, {"intpower(2,2^32+3)", 8},
        {"intpower(a,2147483648)", 0}, {"intpower(a,nan)", 1},
    });
}

TEST(BuiltinWords, ALiteralExponentGivesTheSameValueAsAnyOther) {
    ExpectValues({
        {"4^50%", 2}, {"4^5e-1", 2}, {"2^20!", Infinity}, {"2^3000000000", Infinity}, {"2^$ffffffff", 0.5},
        {"(-1)^2147483648", NotANumber}, {"(-1)^$80000000", NotANumber},
    });
    ExpectValues({{"2^pi", 8.824977827076287}}, 1e-15);
}

TEST(BuiltinWords, TranscendentalFunctions) {
    ExpectValues({
        {"pi", Pi}, {"degtorad(180)", Pi}, {"radtodeg(pi)", 180}, {"logN(2,8)", 3}, {"logN(10,1000)", 3},
        {"log10(1000)", 3}, {"ln(0)", -Infinity}, {"ln(-1)", NotANumber}, {"exp(1000)", Infinity}, {"exp(-inf)", 0},
        {"sin(inf)", NotANumber}, {"arcsin(1.1)", NotANumber}, {"arccos(-1.1)", NotANumber},
        {"sinh(-1e5)", -Infinity}, {"tanh(1e5)", 1}, {"arccosh(0.5)", NotANumber}, {"arctanh(-1)", -Infinity},
    });
    ExpectValues({
        {"exp(1)", std::numbers::e}, {"ln(10)", std::numbers::ln10},
        {"sin(pi/6)", 0.5}, {"cos(pi/3)", 0.5}, {"tan(pi/4)", 1},
        {"arcsin(0.5)", Pi / 6}, {"arcsin(-1)", -Pi / 2}, {"arccos(-0.5)", 2 * Pi / 3},
        {"arctan2(1,0)", Pi / 2}, {"arctan2(-1,-1)", -3 * Pi / 4},
        {"sinh(ln(2))", 0.75}, {"cosh(ln(2))", 1.25}, {"tanh(ln(2))", 0.6},
        {"arcsinh(-0.75)", -std::numbers::ln2}, {"arccosh(1.25)", std::numbers::ln2}, {"arctanh(0.6)", std::numbers::ln2},
        {"arcsinh(1e-20)", 1e-20}, {"arcsinh(1e300)", 691.4686750787736}, {"arccosh(1e300)", 691.4686750787736},
    }, 1e-15);
}

// clang-format on

TEST(BuiltinWords, IntegerDivisionThrowsWhereTheProcessorWouldTrap) {
    for (const std::string oper : {" div ", " mod "}) {
        TTestParser parser;
        EXPECT_THROW(parser.ValueOf("(-2^63)" + oper + "(-1)"), EIntOverflow);
        EXPECT_THROW(parser.ValueOf("if(1, 1, 6" + oper + "(a-2.4))"), EDivByZero);
        parser.A = 5;
        EXPECT_EQ(parser.Evaluate(), 1) << "the chain outlives the failure";
    }
}

// The runtime answers the edges of these domains without the exception that their computation raises on the x87,
// which a host's own control word traps on. Formulas of the plug-in reach the finite edges; these need infinities.
TEST(BuiltinWords, AnInfiniteEdgeRaisesWhatItsComputationWould) {
    constexpr std::uint16_t Invalid = 0x01;
    constexpr std::uint16_t TheTrappingOnes = 0x0D; // Also zero divide and overflow.
    const std::pair<std::string_view, std::uint16_t> cases[] = {
        {"power(1,inf)", Invalid}, {"power(1,0-inf)", Invalid},
        {"sqrt(0-inf)", Invalid},  {"ln(0-inf)", Invalid},
        {"arcsin(inf)", Invalid},  {"arccosh(0-inf)", Invalid},
        {"arctanh(inf)", Invalid}, {"exp(inf)", 0},
        {"sinh(0-inf)", 0},        {"cosh(inf)", 0},
        {"sqrt(nan)", 0},          {"ln(nan)", 0},
        {"arctanh(nan)", 0},
    };
    for (const auto& [formula, raised] : cases) {
        TTestParser parser;
        parser.ValueOf(formula);
        EXPECT_EQ(UnmaskedFPUExceptions(0) & TheTrappingOnes, raised) << formula;
    }
}

} // namespace
