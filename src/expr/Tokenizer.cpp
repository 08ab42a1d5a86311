/*
 * Cuts a formula into tokens and finds or makes the word for each. The scanner works on a
 * lower-case copy and takes at least one character per token, so the loop comes to an end. The
 * first character that is not blank decides the kind of token. Names and symbols are looked up in
 * the parser's dictionary, while literals become new words, one per occurrence.
 */
#include "expr/Tokenizer.h"

#include "expr/Literals.h"
#include "expr/ParseExpr.h"
#include "runtime/ByteStrings.h"

namespace {

constexpr int TokenListCapacity = 10;

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view HexDigits = "0123456789abcdef";
constexpr std::string_view NameCharacters = "0123456789_abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view Comparers = "<=>";

/// Control characters count as blanks.
bool IsBlank(char c) {
    // Without the cast, bytes from 128 up would be negative where `char` is signed, and would pass
    // for blanks.
    return static_cast<unsigned char>(c) <= ' ';
}

enum TTokenKind { tkName, tkDecimal, tkHexadecimal, tkString };

struct TToken {
    TTokenKind Kind;
    std::string_view Text;
};

/// Walks over a formula in lower case.
class TScanner {
public:
    TScanner(std::string_view text, char hexChar) : rest_(text), hexChar_(hexChar) {
        // With no blank at the end, a rest that is not empty still holds a token. `NextToken`
        // relies on this when it skips blanks without looking for the end.
        while (!rest_.empty() && IsBlank(rest_.back()))
            rest_.remove_suffix(1);
    }

    bool AtEnd() const { return rest_.empty(); }

    TToken NextToken() {
        while (IsBlank(rest_.front()))
            rest_.remove_prefix(1);
        const std::string_view start = rest_;
        const TTokenKind kind = ScanToken();
        return {kind, start.substr(0, start.size() - rest_.size())};
    }

private:
    TTokenKind ScanToken() {
        if (Take(hexChar_)) {
            // If no number follows, the prefix and the name characters after it form one name:
            // "$xyz" is looked up whole.
            if (ScanNumber(true))
                return tkHexadecimal;
            TakeAll(NameCharacters);
        } else if (NextIsOneOf(Digits) || rest_.starts_with('.')) {
            ScanNumber(false);
            return tkDecimal;
        } else if (Take(Quote)) {
            // A string that is not closed reaches to the end of the formula. There is no escape
            // for a quote: 'a''b' gives two strings.
            const std::size_t closing = rest_.find(Quote);
            rest_.remove_prefix(closing == std::string_view::npos ? rest_.size() : closing + 1);
            return tkString;
        } else if (NextIsOneOf(NameCharacters)) {
            TakeAll(NameCharacters);
        } else {
            ScanSymbol();
        }
        return tkName;
    }

    /// Every part of a number is optional. Returns whether there was any.
    bool ScanNumber(bool hex) {
        const std::size_t before = rest_.size();
        TakeAll(hex ? HexDigits : Digits);
        if (Take('.'))
            TakeAll(Digits);
        // After hexadecimal digits an "e" has already been taken as a digit, so $1e+5 is the three
        // tokens $1e, + and 5, whereas 1e+5 is one number.
        if (Take('e')) {
            TakeOneOf("+-");
            TakeAll(Digits);
        }
        return rest_.size() < before;
    }

    /// Operators of other languages, such as == and &&, are taken whole, so that the error names them.
    void ScanSymbol() {
        if (TakeOneOf(Comparers))
            TakeOneOf(Comparers);
        else if (TakeOneOf("!:"))
            Take('=');
        else
            rest_.remove_prefix(rest_.starts_with("&&") || rest_.starts_with("||") ? 2 : 1);
    }

    bool NextIsOneOf(std::string_view characters) const {
        return !rest_.empty() && characters.find(rest_.front()) != std::string_view::npos;
    }

    bool TakeOneOf(std::string_view characters) {
        const bool present = NextIsOneOf(characters);
        rest_.remove_prefix(present ? 1 : 0);
        return present;
    }

    bool Take(char c) { return TakeOneOf({&c, 1}); }

    void TakeAll(std::string_view characters) {
        while (NextIsOneOf(characters))
            rest_.remove_prefix(1);
    }

    std::string_view rest_; ///< Never ends in a blank.
    char hexChar_;
};

const TExprWord& WordFor(TExpressionParser& parser, const TToken& token) {
    switch (token.Kind) {
    case tkDecimal: return parser.ConstantsList.AddNew<TDoubleConstant>(token.Text, token.Text);
    case tkString: return parser.ConstantsList.AddNew<TStringConstant>(token.Text);
    case tkHexadecimal: {
        const std::int32_t value = HexToInt(token.Text.substr(1));
        // The name is the decimal value, so $ff is named "255". The rewriter reads whole exponents
        // from names.
        return parser.ConstantsList.AddNew<TDoubleConstant>(std::to_string(value), value);
    }
    case tkName: break;
    }
    return parser.WordsList.Get(std::string(token.Text));
}

} // namespace

std::string RemoveEmptyBrackets(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    // The end of `kept` works as a stack, which removes nested pairs from the inside out: "f(())"
    // shrinks to "f(" and then to "f". A pair with a blank inside stays.
    for (const char c : text) {
        if (c == ')' && kept.ends_with('('))
            kept.pop_back();
        else
            kept += c;
    }
    return kept;
}

TExprCollection Tokenize(TExpressionParser& parser, std::string_view text) {
    // Strings are lowered with the rest, so 'ABC' has the value abc. Token texts are views into
    // this copy, which dies on return: a word that needs its text later must own it.
    const std::string lowerCase = LowerCase(text);
    TExprCollection tokens(TokenListCapacity);
    for (TScanner scanner(lowerCase, parser.HexChar); !scanner.AtEnd();)
        tokens.Add(&WordFor(parser, scanner.NextToken()));
    return tokens;
}
