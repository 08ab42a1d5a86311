#pragma once

#include "expr/ExpressList.h"

class TExpressionParser;

/// The text without its "()" pairs: also nested ones, and also those inside strings.
std::string RemoveEmptyBrackets(std::string_view text);

/// Cuts a formula into words, whatever its letter case. Numbers and strings become new words of the parser's
/// `ConstantsList`. Throws `EParserException` for an unknown name and `EConvertError` for a bad number.
TExprCollection Tokenize(TExpressionParser& parser, std::string_view text);
