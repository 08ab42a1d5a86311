/*
 * Shortens a formula's tree by computing the parts that hold no variable. One pass over the tree
 * measures the constant stretches, with a stack of argument extents in place of recursion; a
 * second pass copies the tree and puts one new constant in place of each stretch that contains a
 * call.
 */
#include "expr/Folding.h"

#include "expr/ExprChain.h"
#include "expr/ParseExpr.h"

namespace {

const TExprWord& EvaluateSubtree(TExpressionParser& parser, TExprSubtree subtree) {
    TExprChain chain(subtree);
    const double value = EvaluateChain(chain.FirstRec(), parser.Context);
    if (chain.ResultIsBoolean())
        return parser.ConstantsList.AddNew<TBooleanConstant>("", value);
    return parser.ConstantsList.AddNew<TDoubleConstant>("", value);
}

/// For each place in the tree, the size of the largest subtree that begins there and cannot vary, or 0.
std::vector<std::size_t> ConstantSubtreeSizes(TExprSubtree tree) {
    struct TExtent {
        std::size_t Begin;
        bool SubtreeCanVary;
    };

    std::vector<std::size_t> sizes(tree.size());
    std::vector<TExtent> arguments;
    for (std::size_t root = 0; root < tree.size(); ++root) {
        TExtent extent{root, tree[root]->CanVary()};
        for (int i = 0; i < tree[root]->NArgs(); ++i) {
            extent = {arguments.back().Begin, extent.SubtreeCanVary || arguments.back().SubtreeCanVary};
            arguments.pop_back();
        }
        // A larger subtree overwrites a smaller one with the same start. In 2 3 + x * the first
        // size grows from 1 to 3 at the plus, and the product, which varies, leaves it so.
        if (!extent.SubtreeCanVary)
            sizes[extent.Begin] = root + 1 - extent.Begin;
        arguments.push_back(extent);
    }
    return sizes;
}

} // namespace

TExprTree FoldConstants(TExpressionParser& parser, TExprSubtree tree) {
    const std::vector<std::size_t> sizes = ConstantSubtreeSizes(tree);
    TExprTree folded;
    folded.reserve(tree.size());
    for (std::size_t i = 0; i < tree.size();) {
        const TExprSubtree constant = tree.subspan(i, sizes[i]);
        // A lone operand is kept, since evaluating it would only duplicate the word.
        if (constant.empty() || constant.back()->IsOperand()) {
            folded.push_back(tree[i++]);
        } else {
            folded.push_back(&EvaluateSubtree(parser, constant));
            i += constant.size();
        }
    }
    return folded;
}
