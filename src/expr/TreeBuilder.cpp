#include "expr/TreeBuilder.h"

#include "expr/Function.h"
#include "expr/ParserException.h"

#include <algorithm>
#include <variant>

namespace {

/// Tokens that wait to become a subtree. Brackets pair up within them.
struct TRange {
    int Begin = 0;
    int End = 0;
    bool Surplus = false;   ///< They belong to an argument that no word takes: they must be valid, but are left out.
    bool Continues = false; ///< They begin with an operator whose left operand is the subtree before them.
};

class TTreeBuilder {
public:
    TTreeBuilder(const TExprCollection& tokens, std::string_view citedText)
        : tokens_(tokens), citedText_(citedText), groupEnds_(tokens.Count()) {}

    TExprTree Build() {
        PairBrackets();
        TExprTree tree;
        tree.reserve(tokens_.Count());
        pending_.emplace_back(TRange{0, tokens_.Count()});
        while (!pending_.empty()) {
            const TPending next = pending_.back();
            pending_.pop_back();
            if (const auto* range = std::get_if<TRange>(&next)) {
                const std::ptrdiff_t earlier = std::ssize(pending_);
                Split(StripOuterBrackets(*range));
                std::reverse(pending_.begin() + earlier, pending_.end());
            } else {
                tree.push_back(std::get<const TExprWord*>(next));
            }
        }
        return tree;
    }

private:
    using TPending = std::variant<TRange, const TExprWord*>;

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

    TRange StripOuterBrackets(TRange range) const {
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

    /// Replaces a range by the arguments of its first operator or call, that word, and whatever follows them.
    void Split(const TRange& range) {
        if (range.Begin == range.End)
            throw EListError(0);
        if (range.End - range.Begin == 1 && !range.Continues) {
            DeferWord(*tokens_[range.Begin], 0, range);
            return;
        }
        const int index = FindOperator(range.Begin, range.End);
        if (index == range.End)
            RaiseSyntaxError();
        const int rest = tokens_[index]->IsOperator() ? DeferOperation(index, range) : DeferCall(index, range);
        if (rest < range.End)
            pending_.emplace_back(TRange{rest, range.End, range.Surplus, true});
    }

    /// The right operand reaches over every word that binds tighter, so equal priorities group from the left.
    /// With no operand on one side, the operator is a prefix or a postfix one. Returns the end of the operation.
    int DeferOperation(int index, const TRange& range) {
        const TExprWord& oper = *tokens_[index];
        int end = FindOperator(index + 1, range.End);
        while (end < range.End && BindsTighter(*tokens_[end], oper))
            end = FindOperator(end + 1, range.End);

        int given = range.Continues ? 1 : 0;
        if (index > range.Begin)
            DeferArgument(oper, given++, {range.Begin, index, range.Surplus});
        if (end > index + 1)
            DeferArgument(oper, given++, {index + 1, end, range.Surplus});
        DeferWord(oper, given, range);
        return end;
    }

    /// Returns the end of the call.
    int DeferCall(int index, const TRange& range) {
        const TExprWord& function = *tokens_[index];
        const int open = index + 1;
        if (open == range.End || !IsKind(open, wkLeftBracket))
            throw EListError(0);
        const int end = groupEnds_[open];
        const bool valueBefore = index > range.Begin || range.Continues;
        const bool valueAfter = FindOperator(end, range.End) > end;
        if (valueBefore || valueAfter)
            RaiseSyntaxError();

        int given = 0;
        for (int begin = open + 1, i = begin; i < end; i = groupEnds_[i]) {
            if (i == end - 1 || IsKind(i, wkComma)) {
                DeferArgument(function, given++, {begin, i, range.Surplus});
                begin = i + 1;
            }
        }
        DeferWord(function, given, range);
        return end;
    }

    void DeferArgument(const TExprWord& user, int position, TRange argument) {
        argument.Surplus = argument.Surplus || position >= user.NArgs();
        pending_.emplace_back(argument);
    }

    void DeferWord(const TExprWord& word, int givenArguments, const TRange& range) {
        if (range.Surplus)
            return;
        for (int missing = word.NArgs() - givenArguments; missing > 0; --missing)
            pending_.emplace_back(nullptr);
        pending_.emplace_back(&word);
    }

    const TExprCollection& tokens_;
    std::string_view citedText_;
    std::vector<int> groupEnds_; ///< For each token the index of the next, passing over what a left bracket encloses.
    std::vector<TPending> pending_; ///< The rest of the tree, backwards.
};

} // namespace

TExprTree BuildTree(const TExprCollection& tokens, std::string_view citedText) {
    return TTreeBuilder(tokens, citedText).Build();
}

bool CheckArguments(const TExprTree& tree) {
    return std::ranges::find(tree, nullptr) == tree.end();
}
