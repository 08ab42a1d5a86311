#pragma once

class TWeakLink;

/// The root of everything that has an identity: it can send events, and a `TWeak` can watch it.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() { ExpireWeakLinks(); }

protected:
    /// A destructor that can set off other code calls this first, so that nobody finds the half-destroyed object.
    void ExpireWeakLinks();

private:
    friend class TWeakLink;
    TWeakLink* firstLink_ = nullptr;
};

/// The untyped part of `TWeak`: a node in its target's list of watchers.
class TWeakLink {
protected:
    constexpr TWeakLink() = default;
    TWeakLink(const TWeakLink& other) noexcept { Watch(other.target_); }
    TWeakLink& operator=(const TWeakLink& other) noexcept;
    ~TWeakLink() { Watch(nullptr); }

    void Watch(TObject* target) noexcept;
    TObject* Target() const { return target_; }

private:
    friend class TObject;
    TObject* target_ = nullptr;
    TWeakLink* next_ = nullptr;
};

/// A pointer that turns null when its object dies. It never allocates, and belongs to one thread.
///
/// As a field it refers to something owned elsewhere. As a local it tells whether a handler has destroyed us:
///
///     const TWeak alive(this);
///     OnClick(this);
///     if (alive) Invalidate();
template <class T>
class TWeak : TWeakLink {
public:
    constexpr TWeak() = default;
    TWeak(T* object) { Watch(object); }

    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return Get(); }
    operator T*() const { return Get(); }
};
