#pragma once

#include "expr/ExprTree.h"

#include <vector>

/// A compiled formula: a record for each operator and call, arguments before their users.
/// Operands need no record, since their users read them in place. Moving the chain leaves the records where they are.
class TExprChain {
public:
    /// The tree must have passed `CheckArguments`. Its words must outlive the chain.
    explicit TExprChain(TExprSubtree tree);
    TExprChain(TExprChain&&) = default;

    TExprRec* FirstRec() { return &records_.front(); }
    const TExprRec& LastRec() const { return records_.back(); }

    bool ResultIsBoolean() const { return LastRec().Word->Kind() == wkBoolean; }

private:
    void LinkRecords(TExprSubtree tree);
    TExprRec& NewExprRec(const TExprWord& word);

    std::vector<TExprRec> records_;
};

/// Runs every record from `first` on and returns the last one's result, or `NoValue` if there is no record.
/// An exception from a routine leaves the chain fit to run again.
inline double EvaluateChain(TExprRec* first, void* context) {
    if (!first)
        return NoValue;
    for (TExprRec* rec = first;; rec = rec->Next) {
        rec->Context = context;
        rec->Routine(*rec);
        if (!rec->Next)
            return rec->Result;
    }
}
