#include "expr/Formulas.h"

#include "toolkit/Win32.h"

TEST(CodePage, AStoredFormulaIsFoundWhateverTheCaseOfItsLettersInTheUsersCodePage) {
    ASSERT_EQ(GetACP(), 1252U);
    TTestParser parser;
    EXPECT_EQ(parser.AddExpression("'\xE9'='\xE9'"), 0);
    EXPECT_EQ(parser.AddExpression("'\xC9'='\xE9'"), 0);
    EXPECT_EQ(parser.ExpressionText(0), "'\xE9'='\xE9'");
    // A soft hyphen is a character of its own, although collation passes over it.
    EXPECT_EQ(parser.AddExpression("'az'='az'"), 1);
    EXPECT_EQ(parser.AddExpression("'a\xADz'='az'"), 2);
    EXPECT_EQ(parser.ExpressionCount(), 3);
}
