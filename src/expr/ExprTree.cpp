/*
 * Flattens a formula's tree without recursion and uses that order to look for missing arguments.
 */
#include "expr/ExprTree.h"

#include <algorithm>

std::span<TExprNode* const> TExprNode::Arguments() const {
    return std::span(Args).first(std::clamp(Word->NArgs(), 0, MaxArgs));
}

std::vector<TExprNode*> PostOrder(TExprNode& root) {
    std::vector<TExprNode*> order;
    // Takes each node before its arguments, last argument first, then reverses: for a - b, the
    // order -, b, a becomes a, b, -.
    for (std::vector pending{&root}; !pending.empty();) {
        order.push_back(pending.back());
        pending.pop_back();
        for (TExprNode* argument : order.back()->Arguments()) {
            if (argument)
                pending.push_back(argument);
        }
    }
    std::ranges::reverse(order);
    return order;
}

bool CheckArguments(TExprNode& root) {
    return std::ranges::all_of(
        PostOrder(root), [](const TExprNode* node) { return std::ranges::count(node->Arguments(), nullptr) == 0; });
}
