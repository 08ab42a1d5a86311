#pragma once

#include "expr/ExprRec.h"

#include <cstdint>
#include <string>
#include <string_view>

enum TExprWordKind : std::uint8_t { wkDouble, wkBoolean, wkString, wkLeftBracket, wkRightBracket, wkComma };

/// The routine of every operand: the result is the first argument.
void CopyArgument(TExprRec& rec);

/// A token of a formula or an entry of a dictionary. Token lists and records only refer to words.
class TExprWord {
public:
    TExprWord(std::string_view name, TExprFunc routine);
    TExprWord(const TExprWord&) = delete;
    TExprWord& operator=(const TExprWord&) = delete;
    virtual ~TExprWord() = default;

    const std::string Name;  ///< In lower case.
    const TExprFunc Routine; ///< Null for the brackets and the separator.

    virtual bool IsOperator() const { return false; }
    virtual std::string_view AsString() const { return {}; }
    /// Whether the value may change between two evaluations.
    virtual bool CanVary() const { return false; }
    virtual TExprWordKind Kind() const { return wkDouble; }
    virtual int NArgs() const { return 0; }
    /// The double that holds the word's value, if there is one.
    virtual const double* AsPointer() const { return nullptr; }

    /// Constants, strings and variables are operands.
    bool IsOperand() const { return Routine == CopyArgument; }
};

/// A word that only gives a formula its structure.
template <TExprWordKind WordKind>
class TPunctuation : public TExprWord {
public:
    explicit TPunctuation(std::string_view name) : TExprWord(name, nullptr) {}

    TExprWordKind Kind() const override { return WordKind; }
};

using TLeftBracket = TPunctuation<wkLeftBracket>;
using TRightBracket = TPunctuation<wkRightBracket>;
using TComma = TPunctuation<wkComma>;
