/*
 * Gives constants their values from their texts as they are constructed.
 */
#include "expr/Operands.h"

#include "expr/Literals.h"

namespace {

std::string_view Unquoted(std::string_view text) {
    // A lone quote passes both tests. The length then wraps to a huge one, which `substr` cuts to
    // nothing.
    return text.starts_with(Quote) && text.ends_with(Quote) ? text.substr(1, text.size() - 2) : text;
}

} // namespace

TDoubleConstant::TDoubleConstant(std::string_view name, std::string_view valueText)
    : TDoubleConstant(name, valueText.empty() ? NoValue : TextToReal(valueText)) {}

TStringConstant::TStringConstant(std::string_view text) : TExprWord(text, CopyArgument), Value(Unquoted(text)) {}
