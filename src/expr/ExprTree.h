#pragma once

#include "expr/ExprWord.h"

#include <span>
#include <vector>

/// A formula's tree in post-order: each word follows the subtrees of exactly the arguments that it takes, and the root
/// comes last. Null stands for a missing argument.
///
/// A formula can be as deep as it is long, and the host's stack is small. In this form no pass needs to recurse.
using TExprTree = std::vector<const TExprWord*>;

/// A subtree is a stretch of its tree.
using TExprSubtree = std::span<const TExprWord* const>;
