#pragma once

// A formula can be as deep as it is long, and the host's stack is small: nothing that walks a tree recurses.

#include "expr/ExprWord.h"

#include <span>
#include <vector>

/// A word and the subtrees of its arguments. Linking turns it into an evaluation record.
struct TExprNode {
    const TExprWord* Word = nullptr;
    std::array<TExprNode*, MaxArgs> Args{};
    bool SubtreeCanVary = false;   ///< Worked out by folding.
    const double* Value = nullptr; ///< Where the value will be, once the node is linked.

    /// The arguments that the word takes, null where one is missing. Surplus ones are never looked at.
    std::span<TExprNode* const> Arguments() const;
};

/// Owns the nodes of one formula, whether or not the root leads to them.
class TExprTree {
public:
    /// A node stands for a token, so their number is known and they never move.
    explicit TExprTree(int maxNodes) { nodes_.reserve(maxNodes); }
    TExprTree(TExprTree&&) = default;

    TExprNode* Root = nullptr;

    TExprNode& NewNode(const TExprWord& word) { return nodes_.emplace_back(TExprNode{.Word = &word}); }

private:
    std::vector<TExprNode> nodes_;
};

/// The nodes of a subtree in the order of evaluation: arguments from left to right, then their user.
std::vector<TExprNode*> PostOrder(TExprNode& root);

/// Whether every word of the subtree has all its arguments.
bool CheckArguments(TExprNode& root);
