#pragma once

#include "expr/ExprWord.h"

/// A function or an operator. It counts as constant, even if its routine reads a clock.
class TFunction : public TExprWord {
public:
    /// Throws `EParserException` for more than `MaxArgs` arguments.
    TFunction(std::string_view name, TExprFunc routine, int nArgs, bool isOperator = false, int priority = 0);

    const bool OperatorFlag;
    const int Priority; ///< The lower, the tighter the word binds. Functions have 0.
    const int ArgCount;

    bool IsOperator() const override { return OperatorFlag; }
    int NArgs() const override { return ArgCount; }
};

class TBooleanFunction : public TFunction {
public:
    using TFunction::TFunction;

    TExprWordKind Kind() const override { return wkBoolean; }
};

/// Whether `word` takes its operands before `other` does. Any word but a `TFunction` has priority 0.
bool BindsTighter(const TExprWord& word, const TExprWord& other);
