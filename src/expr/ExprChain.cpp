#include "expr/ExprChain.h"

#include "runtime/Exceptions.h"

#include <algorithm>

namespace {

bool IsReadInPlace(const TExprWord& word) {
    return word.IsOperand() && word.AsPointer();
}

/// The routine of a string or a separator that stands where a number must be.
void RaiseNoValue(TExprRec& rec) {
    throw EInvalidOperation(rec.Word->Name + " has no numeric value");
}

TExprFunc RoutineFor(const TExprWord& word) {
    const bool hasValue = word.IsOperand() ? word.AsPointer() != nullptr : word.Routine != nullptr;
    return hasValue ? word.Routine : RaiseNoValue;
}

} // namespace

TExprChain::TExprChain(TExprNode& root) {
    if (root.Word->IsOperand())
        NewExprRec(*root.Word).Args[0] = root.Word->AsPointer();
    else
        LinkRecords(PostOrder(root));
}

void TExprChain::LinkRecords(std::span<TExprNode* const> nodes) {
    // Records point at each other, so they must not move as more are added.
    records_.reserve(std::ranges::count_if(nodes, [](const TExprNode* node) { return !IsReadInPlace(*node->Word); }));
    for (TExprNode* node : nodes) {
        if (IsReadInPlace(*node->Word)) {
            node->Value = node->Word->AsPointer();
        } else {
            TExprRec& rec = NewExprRec(*node->Word);
            std::ranges::transform(node->Arguments(), rec.Args.begin(), &TExprNode::Value);
            node->Value = &rec.Result;
        }
    }
}

TExprRec& TExprChain::NewExprRec(const TExprWord& word) {
    TExprRec& rec = records_.emplace_back(TExprRec{.Routine = RoutineFor(word), .Word = &word});
    if (records_.size() > 1)
        records_[records_.size() - 2].Next = &rec;
    return rec;
}
