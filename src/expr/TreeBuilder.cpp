#include "expr/TreeBuilder.h"

#include "expr/Function.h"
#include "expr/ParserException.h"

#include <algorithm>
#include <forward_list>

namespace {

/// Tokens that wait to become the subtree in a slot. Brackets pair up within them.
/// If the slot is filled by then, they begin with an operator and its content is that operator's left operand.
struct TPending {
    int Begin;
    int End;
    TExprNode** Slot;
};

class TTreeBuilder {
public:
    TTreeBuilder(const TExprCollection& tokens, std::string_view citedText)
        : tokens_(tokens), citedText_(citedText), tree_(tokens.Count()), groupEnds_(tokens.Count()) {}

    TExprTree Build() && {
        PairBrackets();
        pending_.push_back({0, tokens_.Count(), &tree_.Root});
        while (!pending_.empty()) {
            const TPending range = pending_.back();
            pending_.pop_back();
            const std::ptrdiff_t earlier = std::ssize(pending_);
            BuildNode(StripOuterBrackets(range));
            // The leftmost piece goes on top, so that the first error in the text is the one reported.
            std::reverse(pending_.begin() + earlier, pending_.end());
        }
        return std::move(tree_);
    }

private:
    [[noreturn]] void RaiseSyntaxError() const {
        throw EParserException(citedText_.empty() ? "Syntax error"
                                                  : "Syntax error in expression " + std::string(citedText_));
    }

    bool IsKind(int index, TExprWordKind kind) const { return tokens_[index]->Kind() == kind; }

    void PairBrackets() {
        std::vector<int> open;
        for (int i = 0; i < tokens_.Count(); ++i) {
            groupEnds_[i] = i + 1;
            if (IsKind(i, wkLeftBracket)) {
                open.push_back(i);
            } else if (IsKind(i, wkRightBracket)) {
                if (open.empty())
                    RaiseSyntaxError();
                groupEnds_[open.back()] = i + 1;
                open.pop_back();
            }
        }
        if (!open.empty())
            RaiseSyntaxError();
    }

    TPending StripOuterBrackets(TPending range) const {
        while (range.Begin < range.End && IsKind(range.Begin, wkLeftBracket) && groupEnds_[range.Begin] == range.End) {
            ++range.Begin;
            --range.End;
        }
        return range;
    }

    /// The first word outside brackets that takes arguments, or `end`.
    int FindOperator(int start, int end) const {
        while (start < end && tokens_[start]->NArgs() <= 0)
            start = groupEnds_[start];
        return start;
    }

    /// Makes the node of the range's first operator, and leaves its operands and what follows them pending.
    void BuildNode(const TPending& range) {
        if (range.Begin == range.End)
            throw EListError(0);
        const bool single = range.End - range.Begin == 1 && !*range.Slot;
        const int index = single ? range.Begin : FindOperator(range.Begin, range.End);
        if (index == range.End)
            RaiseSyntaxError();

        TExprNode& node = tree_.NewNode(*tokens_[index]);
        node.Args[0] = std::exchange(*range.Slot, &node);
        if (single)
            return;
        const int rest = node.Word->IsOperator() ? DeferOperands(node, index, range) : DeferCall(node, index, range);
        if (rest < range.End)
            pending_.push_back({rest, range.End, range.Slot});
    }

    /// The right operand reaches over every word that binds tighter, so equal priorities group from the left.
    /// Returns its end. With no operand on one side, the operator is a prefix or a postfix one.
    int DeferOperands(TExprNode& node, int index, const TPending& range) {
        const bool leftPending = index > range.Begin;
        if (leftPending)
            pending_.push_back({range.Begin, index, &node.Args[0]});

        int end = FindOperator(index + 1, range.End);
        while (end < range.End && BindsTighter(*tokens_[end], *node.Word))
            end = FindOperator(end + 1, range.End);
        if (end > index + 1)
            pending_.push_back({index + 1, end, &node.Args[leftPending || node.Args[0] ? 1 : 0]});
        return end;
    }

    /// Returns the end of the call.
    int DeferCall(TExprNode& node, int index, const TPending& range) {
        const int open = index + 1;
        if (open == range.End || !IsKind(open, wkLeftBracket))
            throw EListError(0);
        const int end = groupEnds_[open];
        const bool valueBefore = index > range.Begin || node.Args[0];
        const bool valueAfter = FindOperator(end, range.End) > end;
        if (valueBefore || valueAfter)
            RaiseSyntaxError();

        int count = 0;
        for (int begin = open + 1, i = begin; i < end; i = groupEnds_[i]) {
            if (i == end - 1 || IsKind(i, wkComma)) {
                pending_.push_back({begin, i, count < MaxArgs ? &node.Args[count++] : &surplus_.emplace_front()});
                begin = i + 1;
            }
        }
        return end;
    }

    const TExprCollection& tokens_;
    std::string_view citedText_;
    TExprTree tree_;
    std::vector<int> groupEnds_; ///< For each token the index of the next, passing over what a left bracket encloses.
    std::vector<TPending> pending_;
    std::forward_list<TExprNode*> surplus_; ///< Slots for arguments that no node has room for. They must be valid too.
};

} // namespace

TExprTree BuildTree(const TExprCollection& tokens, std::string_view citedText) {
    return TTreeBuilder(tokens, citedText).Build();
}
