#include "runtime/Object.h"

#include <utility>

void TObject::ExpireWeakLinks() {
    while (TWeakLink* link = firstLink_) {
        firstLink_ = std::exchange(link->next_, nullptr);
        link->target_ = nullptr;
    }
}

TWeakLink& TWeakLink::operator=(const TWeakLink& other) noexcept {
    if (this != &other)
        Watch(other.target_);
    return *this;
}

void TWeakLink::Watch(TObject* target) noexcept {
    if (target_) {
        // Most links are locals, which leave in the reverse order of their coming, so this search ends at once.
        TWeakLink** place = &target_->firstLink_;
        while (*place != this)
            place = &(*place)->next_;
        *place = next_;
    }
    target_ = target;
    next_ = target ? std::exchange(target->firstLink_, this) : nullptr;
}
