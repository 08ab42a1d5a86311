#pragma once

#include "expr/OCollection.h"

#include <memory>

struct TSearchResult {
    bool Found = false;
    int Index = 0; ///< Of the first item with the key, or where one would be inserted.
};

/// An owning list in the order of its items' keys. Only `Compare` knows what a key points at.
template <class T>
class TSortedCollection : public TOCollection<T> {
public:
    using TOCollection<T>::TOCollection;

    /// Whether several items may have one key.
    bool Duplicates = false;

    /// Negative if the first key sorts before the second, 0 if they are equal.
    virtual int Compare(const void* key1, const void* key2) const = 0;
    virtual const void* KeyOf(const T& item) const { return &item; }

    virtual TSearchResult Search(const void* key) const {
        bool found = false;
        int low = 0;
        for (int high = this->Count() - 1; low <= high;) {
            const int middle = low + (high - low) / 2;
            const int order = Compare(KeyOf(*(*this)[middle]), key);
            if (order == 0 && !Duplicates)
                return {true, middle};
            found = found || order == 0;
            if (order < 0)
                low = middle + 1;
            else
                high = middle - 1;
        }
        return {found, low};
    }

    /// -1 if the item is absent. Without `Duplicates`, any item with its key counts as the item; the pointer list's
    /// `IndexOf` under `TOCollection` looks for the item itself.
    virtual int IndexOf(const T& item) const {
        auto [found, index] = Search(KeyOf(item));
        while (found && Duplicates && index < this->Count() && (*this)[index] != &item)
            ++index;
        return found && index < this->Count() ? index : -1;
    }

    /// Takes the item, unless its key is present and `Duplicates` is off: then the list is unchanged and the item
    /// comes back to the caller. The pointer list's `Insert` at an index stays available under `TOCollection`.
    virtual std::unique_ptr<T> Insert(std::unique_ptr<T> item) {
        const auto [found, index] = Search(KeyOf(*item));
        if (found && !Duplicates)
            return item;
        TOCollection<T>::Insert(index, nullptr);
        this->Put(index, item.release());
        return nullptr;
    }

    /// Inserts the item and hands back the one that had its key, if any.
    virtual std::unique_ptr<T> ReplaceItem(std::unique_ptr<T> item) {
        std::unique_ptr<T> replaced;
        if (const auto [found, index] = Search(KeyOf(*item)); found) {
            replaced.reset((*this)[index]);
            this->Delete(index);
        }
        Insert(std::move(item));
        return replaced;
    }
};
