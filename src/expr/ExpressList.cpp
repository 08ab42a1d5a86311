/*
 * Orders the dictionary by name without regard to case, and looks words up through that order.
 */
#include "expr/ExpressList.h"

#include "expr/ParserException.h"
#include "runtime/ByteStrings.h"

int TExpressList::Compare(const void* key1, const void* key2) const {
    // Unsigned, so that bytes above 127 sort after ASCII and not before it.
    const auto rank = [](char c) { return static_cast<unsigned char>(UpperCase(c)); };
    const auto* name1 = static_cast<const char*>(key1);
    const auto* name2 = static_cast<const char*>(key2);
    // A prefix comes first: for "in" and "int" the terminator meets T.
    while (*name1 != '\0' && rank(*name1) == rank(*name2)) {
        ++name1;
        ++name2;
    }
    return rank(*name1) - rank(*name2);
}

const TExprWord* TExpressList::Find(const std::string& name) const {
    const auto [found, index] = Search(name.c_str());
    return found ? (*this)[index] : nullptr;
}

const TExprWord& TExpressList::Get(const std::string& name) const {
    const TExprWord* word = Find(name);
    if (!word)
        throw EParserException("Invalid identifier: " + name);
    return *word;
}
