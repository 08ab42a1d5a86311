/*
 * Builds the words that take arguments and compares how tightly two words bind.
 */
#include "expr/Function.h"

#include "expr/ParserException.h"

namespace {

int PriorityOf(const TExprWord& word) {
    const auto* function = dynamic_cast<const TFunction*>(&word);
    return function ? function->Priority : 0;
}

} // namespace

TFunction::TFunction(std::string_view name, TExprFunc routine, int nArgs, bool isOperator, int priority)
    : TExprWord(name, routine), OperatorFlag(isOperator), Priority(priority), ArgCount(nArgs) {
    // A record has room for just `MaxArgs` argument pointers, which `TExprChain` fills without a
    // check.
    if (nArgs > MaxArgs)
        throw EParserException("Too many arguments");
}

bool BindsTighter(const TExprWord& word, const TExprWord& other) {
    // Equal priorities give false in both directions.
    return PriorityOf(word) < PriorityOf(other);
}
