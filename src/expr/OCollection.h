#pragma once

#include "runtime/Exceptions.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

/// A list of pointers that destroys the items it still holds when it dies. An item may be null.
/// An index out of range throws `EListError`.
template <class T>
class TOCollection {
public:
    explicit TOCollection(int capacity) { items_.reserve(capacity > 0 ? capacity : 0); }
    TOCollection(TOCollection&&) noexcept = default;
    /// By now `FreeItem` is this class's own, so a class that overrides it calls `FreeAll` in its destructor too.
    virtual ~TOCollection() { FreeAll(); }

    int Count() const { return static_cast<int>(items_.size()); }
    int Capacity() const { return static_cast<int>(items_.capacity()); }
    T* operator[](int index) const { return items_[Checked(index, Count())]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    /// -1 if the list does not hold this very item.
    int IndexOf(const T* item) const {
        const auto found = std::ranges::find(items_, item);
        return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
    }

    void Add(T* item) { items_.push_back(item); }
    void Insert(int index, T* item) { items_.insert(begin() + Checked(index, Count() + 1), item); }

    /// Makes an item at the end of the list.
    template <class Item, class... Args>
    Item& AddNew(Args&&... args) {
        auto item = std::make_unique<Item>(std::forward<Args>(args)...);
        Add(item.get());
        return *item.release();
    }

    // These three let go of items without destroying them.
    void Put(int index, T* item) { items_[Checked(index, Count())] = item; }
    void Delete(int index) { items_.erase(begin() + Checked(index, Count())); }
    void SetCount(int count) { items_.resize(count >= 0 ? count : throw EListError(count)); }

    void FreeAll() {
        for (T* item : items_)
            FreeItem(item);
        items_.clear();
    }

protected:
    virtual void FreeItem(T* item) { delete item; }

private:
    static int Checked(int index, int limit) { return index >= 0 && index < limit ? index : throw EListError(index); }

    std::vector<T*> items_;
};

/// A list that only borrows its items.
template <class T>
class TNoOwnerCollection : public TOCollection<T> {
public:
    using TOCollection<T>::TOCollection;
    TNoOwnerCollection(TNoOwnerCollection&&) noexcept = default;
    ~TNoOwnerCollection() override { this->FreeAll(); }

protected:
    void FreeItem(T*) override {}
};
