/*
 * Turns the text of a formula into a chain of records that can be evaluated repeatedly. A new text
 * becomes tokens, which are rewritten, built into a tree and, if `Optimize` is on, folded before
 * the chain is made. Chains stay in `expressions_`, and `currentRec_` points at the first record
 * of one of them.
 */
#include "expr/ParseExpr.h"

#include "expr/BuiltinWords.h"
#include "expr/Folding.h"
#include "expr/Rewriter.h"
#include "expr/Tokenizer.h"
#include "expr/TreeBuilder.h"
#include "support/LocaleText.h"

TExpressionParser::TExpressionParser() {
    TExpressionParser::AddBuiltinWords();
}

void TExpressionParser::AddBuiltinWords() {
    InsertBuiltinWords(WordsList, ArgSeparator);
}

void TExpressionParser::AddFunction(std::string_view name, TExprFunc routine, int nArgs) {
    WordsList.Insert(std::make_unique<TFunction>(name, routine, nArgs));
}

void TExpressionParser::DefineVariable(std::string_view name, const double* valuePtr) {
    WordsList.Insert(std::make_unique<TDoubleVariable>(name, valuePtr));
}

int TExpressionParser::AddExpression(std::string_view text) {
    std::string formula = AllowEmptyBrackets ? RemoveEmptyBrackets(text) : std::string(text);
    // With `AllowEmptyBrackets`, "()" ends up here too. A text of blanks does not: it is compiled,
    // yields no tokens and throws.
    if (formula.empty()) {
        currentIndex_ = -1;
    } else {
        const int stored = FindExpression(formula);
        currentIndex_ = stored >= 0 ? stored : CompileExpression(std::move(formula));
        currentRec_ = expressions_[currentIndex_].Chain.FirstRec();
    }
    return currentIndex_;
}

void TExpressionParser::Clear() {
    expressions_.clear();
    currentIndex_ = -1;
    // The record belonged to a chain that has just been destroyed.
    currentRec_ = nullptr;
}

const std::string& TExpressionParser::ExpressionText(int index) const {
    if (index < 0 || index >= ExpressionCount())
        throw EListError(index);
    return expressions_[index].Text;
}

// Blanks count, so "a+b" and "a + b" are stored as two expressions.
int TExpressionParser::FindExpression(std::string_view text) const {
    // Folding by the code page, not collation, which would also take "ss" for a sharp s or skip a soft hyphen.
    const std::string key = LocaleLowerCase(text);
    for (int index = 0; index < ExpressionCount(); ++index) {
        if (LocaleLowerCase(expressions_[index].Text) == key)
            return index;
    }
    return -1;
}

int TExpressionParser::CompileExpression(std::string text) {
    TExprCollection tokens = Tokenize(*this, text);
    CheckAndRewrite(*this, tokens);
    TExprTree tree = BuildTree(tokens, currentIndex_ < 0 ? std::string_view() : text);

    // An exception before this point leaves the former chain in force. After one from here on
    // there is no current chain.
    currentRec_ = nullptr;
    // The builder puts a null where an argument is missing. Checking first keeps nulls away from
    // folding and from the chain.
    if (!CheckArguments(tree))
        throw EParserException("Syntax error: function or operand has too few arguments");
    if (Optimize)
        tree = FoldConstants(*this, tree);
    expressions_.push_back({std::move(text), TExprChain(tree)});
    return ExpressionCount() - 1;
}
