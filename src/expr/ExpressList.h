#pragma once

#include "expr/ExprWord.h"
#include "expr/OObjects.h"

/// The tokens of a formula, borrowed from a parser's dictionary and its list of constants.
using TExprCollection = TNoOwnerCollection<const TExprWord>;

/// A dictionary of words. A key is a zero-terminated name, in any letter case.
class TExpressList : public TSortedCollection<TExprWord> {
public:
    using TSortedCollection::TSortedCollection;

    int Compare(const void* key1, const void* key2) const override;
    const void* KeyOf(const TExprWord& item) const override { return item.Name.c_str(); }

    /// The word of that name, or null.
    const TExprWord* Find(const std::string& name) const;
    /// The word of that name. Throws `EParserException` if there is none.
    const TExprWord& Get(const std::string& name) const;
};
