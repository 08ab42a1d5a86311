#include "expr/ExprChain.h"

#include "runtime/Exceptions.h"

#include <algorithm>

namespace {

bool NeedsRecord(const TExprWord* word) {
    return !word->IsOperand() || !word->AsPointer();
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

TExprChain::TExprChain(TExprSubtree tree) {
    const TExprWord& root = *tree.back();
    if (root.IsOperand())
        NewExprRec(root).Args[0] = root.AsPointer();
    else
        LinkRecords(tree);
}

void TExprChain::LinkRecords(TExprSubtree tree) {
    // Records point at each other, so they must not move as more are added.
    records_.reserve(std::ranges::count_if(tree, NeedsRecord));
    std::vector<const double*> values;
    for (const TExprWord* word : tree) {
        if (NeedsRecord(word)) {
            TExprRec& rec = NewExprRec(*word);
            for (int i = word->NArgs() - 1; i >= 0; --i) {
                rec.Args[i] = values.back();
                values.pop_back();
            }
            values.push_back(&rec.Result);
        } else {
            values.push_back(word->AsPointer());
        }
    }
}

TExprRec& TExprChain::NewExprRec(const TExprWord& word) {
    TExprRec& rec = records_.emplace_back(TExprRec{.Routine = RoutineFor(word), .Word = &word});
    if (records_.size() > 1)
        records_[records_.size() - 2].Next = &rec;
    return rec;
}
