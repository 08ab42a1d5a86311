/*
 * Parses form text by recursive descent, with one method for each construct and a single read
 * position that moves forward through the text. `Accept` tries a mark, `Expect` insists on it and
 * `Word` reads a name or number; all three skip blanks and comments first. Malformed input ends in
 * `Fail`, which throws with the line number.
 */
#include "toolkit/FormText.h"

#include "runtime/ByteStrings.h"

#include <algorithm>
#include <cstdint>

namespace {

// The dot and the minus sign belong to words, so "Font.Name", "OtherModule.Menu" and "-11" are
// each read in one piece.
bool IsWordCharacter(char c) {
    return (UpperCase(c) >= 'A' && UpperCase(c) <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
}

// Keeps a view, not a copy, so the text must outlive the parser.
class TFormParser {
public:
    explicit TFormParser(std::string_view text) : text_(text) {}

    TFormObject Form() {
        TFormObject form = Object(Word());
        SkipBlanks();
        if (position_ < text_.size())
            Fail("the end of the form");
        return form;
    }

private:
    // The caller has already read the class name, since the word alone does not tell a property
    // from a child: "Width =" is a property, while "TButton Child {" starts an object. At the end
    // of the text `Word` fails, so a missing brace cannot loop for ever.
    TFormObject Object(std::string className) {
        TFormObject object{std::move(className), Word(), {}, {}};
        Expect('{');
        while (!Accept('}')) {
            std::string word = Word();
            if (Accept('='))
                object.Properties.push_back({std::move(word), Value()});
            else
                object.Children.push_back(Object(std::move(word)));
        }
        return object;
    }

    TFormValue Value() {
        if (Accept('"'))
            return {TFormValue::Quoted, RestOfQuoted(), {}};
        if (Accept('['))
            return {TFormValue::List, {}, RestOfList()};
        if (Accept('<'))
            return {TFormValue::Bytes, RestOfBytes(), {}};
        // Braced initializers are evaluated from left to right, so the '@' is consumed before
        // `Word` reads the name.
        return {Accept('@') ? TFormValue::Resource : TFormValue::Word, Word(), {}};
    }

    std::string RestOfQuoted() {
        std::string text;
        for (;;) {
            const std::size_t quote = text_.find('"', position_);
            if (quote == std::string_view::npos)
                Fail("a closing quote");
            text += text_.substr(position_, quote - position_);
            position_ = quote + 1;
            // A doubled quote stands for one. After the opening quote, Say ""when""" yields the
            // pieces Say, a quote, when and another quote; the last quote has no twin and ends the
            // text. `Peek` is used because `Accept` would skip blanks that belong to the text.
            if (Peek() != '"')
                return text;
            text += text_[position_++];
        }
    }

    std::vector<TFormValue> RestOfList() {
        std::vector<TFormValue> items;
        while (!Accept(']')) {
            // "[]" is an empty list. A comma must be followed by another item, so "[a, ]" fails.
            if (!items.empty())
                Expect(',');
            items.push_back(Value());
        }
        return items;
    }

    std::string RestOfBytes() {
        std::string bytes;
        while (!Accept('>')) {
            // `Accept` has skipped any blanks, so "28 00" and "2800" give the same two bytes, 0x28
            // and 0.
            const std::string_view digits = text_.substr(position_, 2);
            const auto byte = ParseInteger<std::uint8_t>(digits, 16);
            if (!byte)
                Fail("two hexadecimal digits");
            bytes += static_cast<char>(*byte);
            position_ += digits.size();
        }
        return bytes;
    }

    std::string Word() {
        SkipBlanks();
        const std::size_t start = position_;
        while (IsWordCharacter(Peek()))
            ++position_;
        if (position_ == start)
            Fail("a name or a number");
        return std::string(text_.substr(start, position_ - start));
    }

    bool Accept(char mark) {
        SkipBlanks();
        if (Peek() != mark)
            return false;
        ++position_;
        return true;
    }

    void Expect(char mark) {
        if (!Accept(mark))
            Fail({'"', mark, '"'});
    }

    void SkipBlanks() {
        for (bool inComment = false; position_ < text_.size(); ++position_) {
            const char c = text_[position_];
            // A '#' starts a comment that lasts up to the line break, which then counts as a blank
            // itself.
            inComment = c == '#' || (inComment && c != '\n');
            if (!inComment && c != ' ' && c != '\t' && c != '\r' && c != '\n')
                return;
        }
    }

    // The zero at the end matches no mark and no word character, so callers need no check of their
    // own.
    char Peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }

    [[noreturn]] void Fail(const std::string& expected) const {
        // Lines count from 1. For an unclosed quote this is the line where the unfinished piece
        // starts.
        const auto line = 1 + std::ranges::count(text_.substr(0, position_), '\n');
        throw EFormError("Expected " + expected + " on line " + std::to_string(line));
    }

    std::string_view text_;
    std::size_t position_ = 0;
};

} // namespace

TFormObject ParseForm(std::string_view text) {
    return TFormParser(text).Form();
}
