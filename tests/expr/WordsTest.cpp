/*
 * Tests the containers and word types beneath the parser without compiling a formula. Owning
 * collections must destroy their items once, which `TMortalWord` makes countable, while plain
 * collections leave them alone. The dictionary tests follow ownership through insertion, refusal
 * and replacement, and the last tests cover constants and string comparisons.
 */
#include "expr/ParseClass.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

/// Counts its own destruction.
struct TMortalWord : TExprWord {
    TMortalWord(std::string_view name, int& deaths) : TExprWord(name, nullptr), Deaths(deaths) {}
    ~TMortalWord() override { ++Deaths; }

    // Refers to the test's counter, which must therefore outlive the word.
    int& Deaths;
};

std::unique_ptr<TExprWord> Word(std::string_view name) {
    return std::make_unique<TExprWord>(name, nullptr);
}

TEST(Collections, OnlyOwnersDestroyTheirItems) {
    int deaths = 0;
    {
        TOCollection<TExprWord> owner(1);
        owner.Add(nullptr);
        const TExprWord& word = owner.AddNew<TMortalWord>("word", deaths);
        // This temporary collection dies at the end of the statement and must leave the word
        // alive.
        TExprCollection(1).Add(&word);
        EXPECT_EQ(deaths, 0);
        // The null item counts as well, so the valid indexes are 0 and 1.
        EXPECT_THROW(owner[2], EListError);

        owner.FreeAll();
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(owner.Count(), 0);
        owner.AddNew<TMortalWord>("another", deaths);
    }
    EXPECT_EQ(deaths, 2);
}

TEST(Dictionary, SortsAndFindsByUpperCaseBytes) {
    TExpressList words(0);
    EXPECT_FALSE(words.Search("max").Found);
    // Upper case puts Z (0x5A) before the underscore (0x5F), where lower case would put it after.
    // \xe9 comes last only if bytes are unsigned.
    for (const char* name : {"\xe9", "_", "Max", "z", "ma", "+"})
        words.Insert(Word(name));

    std::string order;
    for (const TExprWord* word : words)
        order += word->Name + " ";
    EXPECT_EQ(order, "+ ma max z _ \xe9 ");
    EXPECT_EQ(words.Find("MAX"), words[2]);
    EXPECT_EQ(words.Find("maxi"), nullptr);
    // After a miss, the index is where the word would be inserted: behind "max" at 2.
    EXPECT_EQ(words.Search("maxi").Index, 3);
}

TEST(Dictionary, KeepsOneWordPerNameUnlessToldOtherwise) {
    int deaths = 0;
    TExpressList words(0);
    for (const char* name : {"a", "b", "c"})
        words.Insert(Word(name));
    const TExprWord* first = words[1];

    std::unique_ptr<TExprWord> second = words.Insert(std::make_unique<TMortalWord>("B", deaths));
    ASSERT_TRUE(second) << "a refused word stays the caller's";
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(words.Count(), 3);
    // The dictionary's own `IndexOf` goes by name here, so it finds the old "b" for a word that it
    // does not hold. The base class goes by address.
    EXPECT_EQ(words.IndexOf(*second), 1);
    EXPECT_EQ(words.TOCollection::IndexOf(second.get()), -1);
    EXPECT_EQ(words.TOCollection::IndexOf(first), 1);
    EXPECT_EQ(words.IndexOf(*Word("bb")), -1);

    const TExprWord* replacement = second.get();
    auto replaced = words.ReplaceItem(std::move(second));
    EXPECT_EQ(replaced.get(), first);
    EXPECT_EQ(words.Find("b"), replacement);

    words.Duplicates = true;
    words.Insert(std::move(replaced));
    // A duplicate is inserted ahead of its equals, so the returned word stands at 1 and its
    // replacement moves to 2.
    EXPECT_EQ(words.Search("b").Index, 1);
    EXPECT_EQ(words.IndexOf(*first), 1);
    EXPECT_EQ(words.IndexOf(*replacement), 2);
    // Once duplicates are allowed, an equal name no longer suffices and the word itself must be in
    // the list.
    EXPECT_EQ(words.IndexOf(*Word("b")), -1);
}

TEST(Words, AConstantConvertsItsText) {
    EXPECT_EQ(TDoubleConstant("x", "-2.5E1").Value, -25);
    // Empty text converts to the NaN with every bit set, the same pattern that a parser without a
    // chain returns.
    EXPECT_EQ(std::bit_cast<std::int64_t>(TDoubleConstant("x", "").Value), -1);
    for (const char* text : {"inf", "1x", "--1"})
        EXPECT_THROW(TDoubleConstant("x", text), EConvertError) << text;
}

TEST(Words, AStringComparisonFollowsAVariable) {
    const TStringConstant constant("'On'");
    TGeneratedVariable variable("mode");
    const TLogicalStringOper comparison("=", constant, variable);
    EXPECT_TRUE(comparison.CanVary());
    // The comparison keeps a reference to the variable, so new text counts without rebuilding it.
    // Case matters here.
    variable.VarText = "on";
    EXPECT_FALSE(comparison.Compare());
    variable.VarText = "On";
    EXPECT_TRUE(comparison.Compare());
}

TEST(Words, AStringComparisonRefusesAnyOtherOperatorByItsLowerCaseName) {
    const TStringConstant constant("'a'");
    // Caught by hand because the message is checked too.
    try {
        TLogicalStringOper("NE", constant, constant);
        ADD_FAILURE() << "NE was taken";
    } catch (const EParserException& error) {
        EXPECT_STREQ(error.what(), "ne is not a valid string operand");
    }
}

} // namespace
