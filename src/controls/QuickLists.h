#pragma once

// Lists that stop allocating once they have reached their largest size. Indexes are not checked.

#include <algorithm>
#include <memory>
#include <utility>

/// What both lists share: an array of slots, its growth, and how a hole is closed.
template <class Slot>
class TCustomQuickList {
public:
    int Count() const { return count_; }
    int Capacity() const { return capacity_; }
    /// Without it, deleting takes constant time: the last item moves into the hole.
    bool KeepOrder() const { return keepOrder_; }

    /// The deleted slot ends up just past the live ones.
    void Delete(int index) {
        Slot* hole = &slots_[index];
        Slot* last = &slots_[--count_];
        if (keepOrder_)
            std::rotate(hole, hole + 1, last + 1);
        else
            std::swap(*hole, *last);
    }

    /// Gives all memory back.
    void Clear() { SetCapacity(0); }

    void SetCapacity(int capacity) {
        if (capacity == capacity_)
            return;
        auto slots = capacity > 0 ? std::make_unique<Slot[]>(capacity) : nullptr;
        std::move(Items(), Items() + std::min(capacity, capacity_), slots.get());
        slots_ = std::move(slots);
        capacity_ = capacity;
        count_ = std::min(count_, capacity);
    }

    void Grow() { SetCapacity(capacity_ + (capacity_ <= 64 ? 16 : capacity_ / 4)); }

protected:
    explicit TCustomQuickList(bool keepOrder) : keepOrder_(keepOrder) {}
    ~TCustomQuickList() = default;

    Slot* Items() const { return slots_.get(); }

    /// The slot after the live ones.
    Slot& SpareSlot() {
        if (count_ == capacity_)
            Grow();
        return slots_[count_];
    }

    void Reserve(int count) { SetCapacity(std::max(count, capacity_)); }

    template <class Predicate>
    int FindSlot(Predicate matches) const {
        const auto index = std::find_if(Items(), Items() + count_, matches) - Items();
        return index < count_ ? static_cast<int>(index) : -1;
    }

    int count_ = 0;

private:
    std::unique_ptr<Slot[]> slots_;
    int capacity_ = 0;
    bool keepOrder_;
};

/// A list of plain items: pointers, handles or numbers.
template <class T>
class TQuickList : public TCustomQuickList<T> {
public:
    explicit TQuickList(bool keepOrder) : TCustomQuickList<T>(keepOrder) {}

    T Get(int index) const { return this->Items()[index]; }
    /// The lowest index of the item, or -1.
    int IndexOf(T item) const {
        return this->FindSlot([&](T slot) { return slot == item; });
    }

    void Add(T item) {
        this->SpareSlot() = item;
        ++this->count_;
    }

    /// Takes the last item off a list that is not empty.
    T Pop() { return Get(--this->count_); }

    /// Items that come into the list in this way have no particular value.
    void SetCount(int count) {
        this->Reserve(count);
        this->count_ = count;
    }

    T* begin() const { return this->Items(); }
    T* end() const { return this->Items() + this->count_; }
};

/// A list that owns its records. They never move, and a deleted one is kept, with its content, to be used again.
template <class Record>
class TBufList : public TCustomQuickList<std::unique_ptr<Record>> {
public:
    explicit TBufList(bool keepOrder) : TCustomQuickList<std::unique_ptr<Record>>(keepOrder) {}

    Record& Get(int index) const { return *this->Items()[index]; }
    /// The index of this very record, or -1.
    int IndexOf(const Record& record) const {
        return Find([&](const Record& candidate) { return &candidate == &record; });
    }
    /// The lowest index whose record matches, or -1.
    template <class Predicate>
    int Find(Predicate matches) const {
        return this->FindSlot([&](const auto& slot) { return matches(*slot); });
    }

    /// Appends a record, a kept one if there is any.
    Record& NewRecord() {
        auto& slot = this->SpareSlot();
        if (!slot)
            slot = std::make_unique<Record>();
        ++this->count_;
        return *slot;
    }

    /// Takes the last record off a list that is not empty. It is kept.
    Record& Pop() { return Get(--this->count_); }

    void SetCount(int count) {
        this->Reserve(count);
        for (int index = this->count_; index < count; ++index)
            NewRecord();
        this->count_ = count;
    }
};
