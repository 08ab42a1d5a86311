#pragma once

#include "expr/ExprWord.h"

enum TStringOper : std::uint8_t { soEqual, soGreater, soLess, soGreaterOrEqual, soLessOrEqual, soIn };

/// The routine of a `TLogicalStringOper`: 1 if its comparison holds, else 0.
void EvalStringOper(TExprRec& rec);

/// Whether the item is one of the list's comma-separated items. Blanks are part of an item.
bool InCommaList(std::string_view item, std::string_view list);

/// Two strings and the operator between them, as one word. The strings must outlive it.
class TLogicalStringOper : public TExprWord {
public:
    /// Throws `EParserException` unless the operator is =, >, <, >=, <= or in.
    TLogicalStringOper(std::string_view oper, const TExprWord& left, const TExprWord& right);

    const TStringOper Oper;
    const TExprWord& Left;
    const TExprWord& Right;

    /// Strings are ordered by their unsigned bytes.
    bool Compare() const;

    bool CanVary() const override { return Left.CanVary() || Right.CanVary(); }
    TExprWordKind Kind() const override { return wkBoolean; }
};
