#include "expr/Folding.h"

#include "expr/ExprChain.h"
#include "expr/ParseExpr.h"

#include <algorithm>

namespace {

const TExprWord& EvaluateSubtree(TExpressionParser& parser, TExprNode& root) {
    TExprChain chain(root);
    const double value = EvaluateChain(chain.FirstRec(), parser.Context);
    if (chain.ResultIsBoolean())
        return parser.ConstantsList.AddNew<TBooleanConstant>("", value);
    return parser.ConstantsList.AddNew<TDoubleConstant>("", value);
}

} // namespace

void FoldConstants(TExpressionParser& parser, TExprNode& root) {
    for (TExprNode* node : PostOrder(root))
        node->SubtreeCanVary =
            node->Word->CanVary() || std::ranges::any_of(node->Arguments(), &TExprNode::SubtreeCanVary);

    for (std::vector pending{&root}; !pending.empty();) {
        TExprNode& node = *pending.back();
        pending.pop_back();
        const auto arguments = node.Arguments();
        if (node.SubtreeCanVary)
            pending.insert(pending.end(), arguments.rbegin(), arguments.rend());
        else if (!node.Word->IsOperand())
            node.Word = &EvaluateSubtree(parser, node);
    }
}
