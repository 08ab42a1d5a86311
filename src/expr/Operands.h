#pragma once

#include "expr/ExprWord.h"

class TDoubleConstant : public TExprWord {
public:
    /// The text is converted by `TextToReal`. An empty one gives `NoValue`.
    TDoubleConstant(std::string_view name, std::string_view valueText);
    TDoubleConstant(std::string_view name, double value) : TExprWord(name, CopyArgument), Value(value) {}

    double Value;

    const double* AsPointer() const override { return &Value; }
};

class TBooleanConstant : public TDoubleConstant {
public:
    using TDoubleConstant::TDoubleConstant;

    TExprWordKind Kind() const override { return wkBoolean; }
};

/// A variable that holds its own value, of any kind.
class TGeneratedVariable : public TDoubleConstant {
public:
    explicit TGeneratedVariable(std::string_view name) : TDoubleConstant(name, NoValue) {}

    std::string VarText;
    TExprWordKind VarKind = wkDouble;

    std::string_view AsString() const override { return VarText; }
    bool CanVary() const override { return true; }
    TExprWordKind Kind() const override { return VarKind; }
};

/// A name for someone else's double, which must outlive the word.
class TDoubleVariable : public TExprWord {
public:
    TDoubleVariable(std::string_view name, const double* valuePtr)
        : TExprWord(name, CopyArgument), ValuePtr(valuePtr) {}

    const double* const ValuePtr;

    bool CanVary() const override { return true; }
    const double* AsPointer() const override { return ValuePtr; }
};

/// A string has no numeric value: it is of use only in a comparison with another.
class TStringConstant : public TExprWord {
public:
    explicit TStringConstant(std::string_view text);

    const std::string Value; ///< The text without its quotes, if it has both.

    std::string_view AsString() const override { return Value; }
    TExprWordKind Kind() const override { return wkString; }
};
