/*
 * Compares two strings and gives the outcome as the number 1 or 0. The constructor turns the
 * operator's name into a `TStringOper` once, so an evaluation switches on a number and looks up no
 * name.
 */
#include "expr/LogicalStringOper.h"

#include "expr/ParserException.h"
#include "runtime/ByteStrings.h"

#include <algorithm>

namespace {

TStringOper StringOperNamed(std::string_view name) {
    // In the order of `TStringOper`, because the position found is cast to it: "<=" stands at 4,
    // which is `soLessOrEqual`.
    static constexpr std::array<std::string_view, soIn + 1> Names{"=", ">", "<", ">=", "<=", "in"};
    const auto found = std::ranges::find(Names, name);
    if (found == Names.end())
        throw EParserException(LowerCase(name) + " is not a valid string operand");
    return static_cast<TStringOper>(found - Names.begin());
}

} // namespace

void EvalStringOper(TExprRec& rec) {
    // The cast requires that the record's word is a `TLogicalStringOper`.
    rec.Result = static_cast<const TLogicalStringOper*>(rec.Word)->Compare() ? 1 : 0;
}

bool InCommaList(std::string_view item, std::string_view list) {
    for (std::size_t comma = list.find(','); comma != std::string_view::npos; comma = list.find(',')) {
        if (list.substr(0, comma) == item)
            return true;
        list.remove_prefix(comma + 1);
    }
    // What follows the last comma is an item too, even if it is empty: "a," holds "a" and "".
    return list == item;
}

TLogicalStringOper::TLogicalStringOper(std::string_view oper, const TExprWord& left, const TExprWord& right)
    : TExprWord(oper, EvalStringOper), Oper(StringOperNamed(oper)), Left(left), Right(right) {}

bool TLogicalStringOper::Compare() const {
    const std::string_view left = Left.AsString();
    const std::string_view right = Right.AsString();
    switch (Oper) {
    case soEqual: return left == right;
    case soGreater: return left > right;
    case soLess: return left < right;
    case soGreaterOrEqual: return left >= right;
    case soLessOrEqual: return left <= right;
    case soIn: return InCommaList(left, right);
    }
    return false;
}
