#pragma once

#include <memory>
#include <utility>

/// Holds an object that the whole process shares, made on first use and freed by the shut-down list.
///
/// Unlike a plain static it has no destructor. When the host exits without unloading us, its other threads are
/// already gone, and stopping a timer or destroying a window then could wait for ever.
template <class T>
class TProcessWide {
public:
    constexpr TProcessWide() = default;
    TProcessWide(const TProcessWide&) = delete;
    TProcessWide& operator=(const TProcessWide&) = delete;

    /// The object, made now if there is none.
    T& Get() {
        if (!object_)
            object_ = new T();
        return *object_;
    }

    /// The object if there is one, else null.
    T* Peek() const { return object_; }

    /// Frees the object, if any, and holds the given one instead.
    void Reset(std::unique_ptr<T> object = nullptr) { delete std::exchange(object_, object.release()); }

private:
    T* object_ = nullptr;
};
