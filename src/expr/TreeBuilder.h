#pragma once

#include "expr/ExprTree.h"
#include "expr/ExpressList.h"

/// Arranges checked tokens by their priorities, in linear time. Words may still lack arguments afterwards.
///
/// Tokens that no operator joins throw `EParserException`, whose message cites `citedText` unless that is empty.
/// Nothing where a value must be, as in max(1,,2), and a function without its brackets throw `EListError`.
TExprTree BuildTree(const TExprCollection& tokens, std::string_view citedText);

/// Whether every word has all its arguments.
bool CheckArguments(const TExprTree& tree);
