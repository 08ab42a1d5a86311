#pragma once

#include "expr/ExpressList.h"

class TExpressionParser;

/// Throws `EParserException` unless there are as many left brackets as right ones, wherever they stand.
void CheckBrackets(const TExprCollection& tokens);

/// Readies tokens for `BuildTree`, and throws `EParserException` for neighbours that cannot stand side by side.
/// A run of signs becomes one unary sign, pairs of "not" cancel, whole exponents get the integer power, and each
/// comparison of two strings becomes one new word of the parser's `ConstantsList`.
void CheckAndRewrite(TExpressionParser& parser, TExprCollection& tokens);
