#pragma once

#include "expr/ExprTree.h"

class TExpressionParser;

/// Evaluates, from left to right, each largest subtree without a variable, and puts a new word of the parser's
/// `ConstantsList` in its place. The tree must have passed `CheckArguments`. Throws whatever a routine throws.
TExprTree FoldConstants(TExpressionParser& parser, TExprSubtree tree);
