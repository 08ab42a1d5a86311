/*
 * Checks the life of an expression in the parser: compiling it into a chain of records, storing
 * its text under an index, folding its constants and evaluating it again after variables have
 * changed. A successful compile makes its expression current, and later calls to `Evaluate` run
 * that chain, so the order of calls within a test matters. Tests that pass true to `TTestParser`
 * fold constants, and some run with both settings to show where the chains or results differ.
 */
#include "expr/Formulas.h"

#include <bit>

namespace {

// Compares bits, since a NaN is unequal even to itself. The integer -1 has every bit set, which
// read as a double is one particular NaN.
bool HasNoValue(TExpressionParser& parser) {
    return std::bit_cast<std::int64_t>(parser.Evaluate()) == -1;
}

/// The names of the current chain's words, a folded constant as #.
std::string ChainOf(const TExpressionParser& parser) {
    std::string names;
    for (const TExprRec* rec = parser.CurrentRec(); rec; rec = rec->Next)
        names += (rec->Word->Name.empty() ? "#" : rec->Word->Name) + (rec->Next ? " " : "");
    return names;
}

void CountCalls(TExprRec& rec) {
    rec.Result = ++*static_cast<int*>(rec.Context);
}

TEST(Parser, StoresExpressionsUntilCleared) {
    TTestParser parser;
    EXPECT_TRUE(HasNoValue(parser));
    EXPECT_EQ(parser.AddExpression("a+B"), 0);
    EXPECT_EQ(parser.AddExpression("a*b"), 1);
    EXPECT_EQ(parser.Evaluate(), 6);

    // Formulas that differ only in case share one entry, which keeps the text of the first.
    EXPECT_EQ(parser.AddExpression("A+b"), 0);
    EXPECT_EQ(parser.ExpressionText(0), "a+B");
    parser.A = 10;
    EXPECT_EQ(parser.Evaluate(), 13);

    // An empty formula has no index, yet the chain compiled last stays and still gives 10 + 3.
    EXPECT_EQ(parser.AddExpression(""), -1);
    EXPECT_EQ(parser.CurrentIndex(), -1);
    EXPECT_EQ(parser.Evaluate(), 13);

    parser.Clear();
    EXPECT_TRUE(HasNoValue(parser));
    EXPECT_THROW(parser.ExpressionText(0), EListError);
    EXPECT_THROW(parser.ExpressionText(-1), EListError);
}

TEST(Parser, AFailedCompileStoresNothingAndOnlyALateOneDropsTheCurrentChain) {
    TTestParser parser(true);
    parser.AddExpression("a");
    EXPECT_EQ(parser.ErrorOf("A,b"), "Syntax error in expression A,b");
    EXPECT_EQ(parser.Evaluate(), 2);

    // These fail late, one for a missing operand and one while folding 1 div 0. The chain is gone
    // afterwards, although the index still points at the stored "a".
    for (const char* formula : {"a+", "a + 1 div 0"}) {
        parser.AddExpression("a");
        EXPECT_THROW(parser.AddExpression(formula), EException);
        EXPECT_TRUE(HasNoValue(parser)) << formula;
        EXPECT_EQ(parser.CurrentIndex(), 0);
        EXPECT_EQ(parser.ExpressionCount(), 1);
    }
}

TEST(Parser, EmptyBracketsCanBeAllowed) {
    TTestParser parser;
    parser.AllowEmptyBrackets = true;
    // Empty pairs are cut from the text before it is stored, even inside a string: 7 + ('a'='a')
    // gives 8.
    EXPECT_EQ(parser.ValueOf("Seven(()())+('a()'='a')"), 8);
    EXPECT_EQ(parser.ExpressionText(0), "Seven+('a'='a')");
    EXPECT_EQ(parser.AddExpression("()"), -1);
    // A blank between the brackets still makes them an error.
    EXPECT_EQ(parser.ErrorOf("seven( )"), "Empty brackets ()");
}

TEST(Parser, TheHexCharCanBeChanged) {
    TTestParser parser;
    parser.HexChar = '#';
    EXPECT_EQ(parser.ValueOf("#10"), 16);
    EXPECT_EQ(parser.ErrorOf("$10"), "Invalid identifier: $");
}

TEST(Parser, NewWordsTakeUpToFourArgumentsAndNeverReplaceOldOnes) {
    constexpr auto Digits = [](double a, double b, double c, double d) { return ((a * 10 + b) * 10 + c) * 10 + d; };
    TTestParser parser;
    parser.AddFunction("Digits", RoutineOf(Digits), ArgCountOf(Digits));
    parser.AddFunction("Max", RoutineOf(Digits), ArgCountOf(Digits));
    parser.DefineVariable("a", &parser.C);
    // The digits are 1, a = 2, max(a,b) = 3 and 4, and the surplus 5 is dropped. The result also
    // shows that `max` and `a` kept their first meaning.
    EXPECT_EQ(parser.ValueOf("digits(1,a,max(a,b),4,5)"), 1234);

    EXPECT_THROW(parser.AddFunction("five", RoutineOf(Digits), 5), EParserException);
    EXPECT_EQ(parser.WordsList.Find("five"), nullptr);
}

TEST(Parser, ASubclassCanChooseItsWords) {
    struct TSemicolonParser : TExpressionParser {
        // The base starts without words, so that the separator is chosen before the built-in words
        // are added.
        TSemicolonParser() : TExpressionParser(TWithoutWords{}) {
            ArgSeparator = ';';
            AddBuiltinWords();
        }
    } parser;
    parser.AddExpression("max(1;2)");
    EXPECT_EQ(parser.Evaluate(), 2);
    EXPECT_THROW(parser.AddExpression("max(1,2)"), EParserException);
}

TEST(Parser, TheChainHasARecordForEachWordThatComputes) {
    // Operands come before the word that uses them. "^@" stands where the exponent is the constant
    // 2, "^" where it is a variable. In the last case the surplus `a` leaves no record, so the
    // rest folds to one constant.
    const struct {
        const char* Formula;
        const char* Plain;
        const char* Folded;
    } cases[] = {
        {"((a))", "a", "a"},
        {"5", "5", "5"},
        {"1+2*3", "* +", "#"},
        {"max(a,b*2)+sin(1)", "* max sin +", "* max +"},
        {"a^2+a^b", "^@ ^ +", "^@ ^ +"},
        {"max(1,2,a)", "max", "#"},
    };
    for (const auto& [formula, plain, folded] : cases) {
        for (const bool optimize : {false, true}) {
            TTestParser parser(optimize);
            parser.AddExpression(formula);
            EXPECT_EQ(ChainOf(parser), optimize ? folded : plain) << formula;
        }
    }
}

TEST(Parser, AFoldedConstantKeepsItsKind) {
    TTestParser parser(true);
    parser.AddExpression("1+1>1");
    EXPECT_EQ(parser.CurrentRec()->Word->Kind(), wkBoolean);
    parser.AddExpression("(1>1)+1");
    EXPECT_EQ(parser.CurrentRec()->Word->Kind(), wkDouble);
}

TEST(Parser, RoutinesRunFromLeftToRightWithTheContextAndFoldingFreezesThem) {
    for (const bool optimize : {false, true}) {
        int calls = 0;
        TTestParser parser(optimize);
        parser.Context = &calls;
        parser.AddFunction("next", CountCalls, 0);
        // From left to right this is 1*10 + 0 + 2 = 12; the opposite order would give 2*10 + 0 + 1
        // = 21.
        EXPECT_EQ(parser.ValueOf("next*10+a*0+next"), 12);

        int otherCalls = 6;
        parser.Context = &otherCalls;
        // Without folding, the routine runs again on the new counter: 7*10 + 0 + 8 = 78. With
        // folding, both calls were replaced by their first results.
        EXPECT_EQ(parser.Evaluate(), optimize ? 12 : 78);
    }
}

TEST(Parser, ConstantsOutliveClearAndFailedCompiles) {
    TTestParser parser;
    for (int i = 0; i < 100; ++i) {
        parser.Clear();
        parser.AddExpression("a*2+1");
    }
    parser.ErrorOf("3+unknown");
    // Each of the 100 rounds adds its own 2 and 1, even though equal constants exist already, and
    // the failed compile adds the 3.
    EXPECT_EQ(parser.ConstantsList.Count(), 201);
}

} // namespace
