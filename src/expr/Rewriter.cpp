/*
 * Checks a token list and rewrites it in place until it suits the tree builder. Brackets are
 * counted first. One pass then merges signs, cancels pairs of "not", checks neighbours and chooses
 * the kind of power. String comparisons are joined last, when the neighbours of the strings have
 * been checked. Tokens are pointers to words that live elsewhere, so dropping one from the list
 * destroys nothing.
 */
#include "expr/Rewriter.h"

#include "expr/ParseExpr.h"
#include "runtime/ByteStrings.h"

#include <algorithm>

namespace {

// A neighbour is null beyond either end of the list.

bool IsKind(const TExprWord* word, TExprWordKind kind) {
    return word && word->Kind() == kind;
}

bool IsNamed(const TExprWord* word, std::string_view name) {
    return word && word->Name == name;
}

bool IsOperand(const TExprWord* word) {
    return word && word->IsOperand();
}

bool IsSign(const TExprWord* word) {
    return IsNamed(word, "-") || IsNamed(word, "+");
}

// After an operator with one argument a sign stays binary, since that operator may be a postfix
// one whose result is the left operand.
bool SignIsUnaryAfter(const TExprWord* previous) {
    return !previous || IsKind(previous, wkComma) || IsKind(previous, wkLeftBracket) ||
           (previous->IsOperator() && previous->NArgs() == 2);
}

// Unlike for signs, an operator with any number of arguments will do, and a comma does not count.
bool NotsCancelAfter(const TExprWord* previous) {
    return !previous || IsKind(previous, wkLeftBracket) || previous->IsOperator();
}

/// Whether the word is a literal for which both kinds of power give the same value.
bool IsWholeExponent(const TExprWord* word) {
    // `INT32_MIN` stands for "no integer", so an exponent of that very value keeps the ordinary
    // power. A hexadecimal literal is named by its decimal value and qualifies as well: $10 has
    // the name "16".
    return IsOperand(word) && !word->CanVary() &&
           ParseInteger<std::int32_t>(word->Name).value_or(INT32_MIN) != INT32_MIN;
}

void CheckNeighbours(const TExprWord* previous, const TExprWord& word, const TExprWord* next) {
    if (word.IsOperand() && IsOperand(next))
        throw EParserException(word.Name + " two space limited variables/constants");
    if (word.Kind() == wkLeftBracket) {
        if (!next || IsKind(next, wkRightBracket))
            throw EParserException("Empty brackets ()");
        if (IsOperand(previous))
            throw EParserException("Missing operand between constant/variable and (");
    } else if (word.Kind() == wkRightBracket) {
        if (IsKind(next, wkLeftBracket))
            throw EParserException("Missing operand between )(");
        if (IsOperand(next))
            throw EParserException("Missing operand between ) and constant/variable");
    }
}

/// One pass from left to right. What it keeps is written behind what it reads, so no token is moved twice.
class TRewriter {
public:
    TRewriter(const TExpressList& dictionary, TExprCollection& tokens) : dictionary_(dictionary), tokens_(tokens) {}

    void Run() {
        // `kept_` never passes `position_`, so a write cannot destroy a token that is still to be
        // read.
        while (Ahead(0)) {
            if (IsSign(Ahead(0)) && SignIsUnaryAfter(Previous()))
                ReduceSigns();
            if (IsNamed(Ahead(0), "not") && NotsCancelAfter(Previous()))
                CancelNots();
            // Asked anew, because cancelling may have used up the last tokens.
            if (const TExprWord* word = Ahead(0)) {
                CheckNeighbours(Previous(), *word, Ahead(1));
                tokens_.Put(kept_++, IsNamed(word, "^") ? &ChoosePower(*word) : word);
                ++position_;
            }
        }
        tokens_.SetCount(kept_);
    }

private:
    // Looks at what was written, not at what was read, so cancelled tokens are no neighbours.
    const TExprWord* Previous() const { return kept_ > 0 ? tokens_[kept_ - 1] : nullptr; }

    const TExprWord* Ahead(int distance) const {
        return position_ + distance < tokens_.Count() ? tokens_[position_ + distance] : nullptr;
    }

    void ReduceSigns() {
        // Each minus flips the flag and a plus leaves it: "- + -" ends as plus, "- - -" as minus.
        bool negative = false;
        for (; IsSign(Ahead(0)); ++position_)
            negative = negative != IsNamed(Ahead(0), "-");
        // Steps back onto the last sign of the run and replaces it, so `Run` goes on with the
        // unary sign as its next token. This needs a run of at least one sign.
        tokens_.Put(--position_, &dictionary_.Get(negative ? "-@" : "+@"));
    }

    void CancelNots() {
        // Going in twos keeps the parity: of three in a row, the last one stays.
        while (IsNamed(Ahead(0), "not") && IsNamed(Ahead(1), "not"))
            position_ += 2;
    }

    /// The literal must be all of the exponent, which in 4^50% it is not.
    const TExprWord& ChoosePower(const TExprWord& power) const {
        // The tokens ahead are not rewritten yet. In 2^-3 the exponent therefore still begins with
        // a sign, and the ordinary power stays.
        const TExprWord* after = Ahead(2);
        if (!IsWholeExponent(Ahead(1)) || (after && after->NArgs() > 0 && BindsTighter(*after, power)))
            return power;
        // A dictionary without "^@" is allowed: the ordinary power then serves for whole exponents
        // too.
        const TExprWord* intPower = dictionary_.Find("^@");
        return intPower ? *intPower : power;
    }

    const TExpressList& dictionary_;
    TExprCollection& tokens_;
    int position_ = 0;
    int kept_ = 0;
};

/// Strings pair up from the right, so the tokens that stay gather at the end of the list first.
void JoinStringComparisons(TOCollection<TExprWord>& constants, TExprCollection& tokens) {
    const int count = tokens.Count();
    // The tokens kept so far fill the list from here to its end. As this stays above `i`, no
    // unread token is overwritten. For 'a' = 'b' it falls from 3 to 1, rises to 3 when 'a'
    // completes the pair, and ends at 2 with the new word there.
    int firstKept = count;
    for (int i = count - 1; i >= 0; --i) {
        const TExprWord* word = tokens[i];
        if (IsKind(word, wkString) && firstKept + 1 < count && IsKind(tokens[firstKept + 1], wkString)) {
            // Whatever stands between two strings is taken for their operator, so a plus or a
            // comma there makes the constructor throw. The new word is boolean and cannot be
            // paired as a string again.
            word = &constants.AddNew<TLogicalStringOper>(tokens[firstKept]->Name, *word, *tokens[firstKept + 1]);
            firstKept += 2;
        }
        tokens.Put(--firstKept, word);
    }
    // Going upwards is necessary, as the source and target ranges may overlap.
    for (int i = firstKept; i < count; ++i)
        tokens.Put(i - firstKept, tokens[i]);
    tokens.SetCount(count - firstKept);
}

} // namespace

void CheckBrackets(const TExprCollection& tokens) {
    if (std::ranges::count(tokens, wkLeftBracket, &TExprWord::Kind) !=
        std::ranges::count(tokens, wkRightBracket, &TExprWord::Kind))
        throw EParserException("Unequal brackets");
}

void CheckAndRewrite(TExpressionParser& parser, TExprCollection& tokens) {
    CheckBrackets(tokens);
    TRewriter(parser.WordsList, tokens).Run();
    JoinStringComparisons(parser.ConstantsList, tokens);
}
