#pragma once

/// A handler and the object to call it on. It is two words, never allocates and does not own the object.
template <class... Args>
class TEvent {
public:
    using TCode = void (*)(void* object, Args... args);

    constexpr TEvent() = default;
    constexpr TEvent(TCode code, void* object) : code_(code), object_(object) {}

    /// Calls a function object, which must outlive the event.
    template <class Callable>
    static TEvent To(Callable& callable) {
        return {[](void* object, Args... args) { (*static_cast<Callable*>(object))(args...); }, &callable};
    }

    /// An empty event does nothing. The handler may destroy whatever holds this event.
    void operator()(Args... args) const {
        if (code_)
            code_(object_, args...);
    }

    TCode Code() const { return code_; }
    void* Object() const { return object_; }

    explicit operator bool() const { return code_ != nullptr; }
    bool operator==(const TEvent&) const = default;

private:
    TCode code_ = nullptr;
    void* object_ = nullptr;
};

template <auto Method>
struct TMethodBinder;

template <class Class, bool NoThrow, class... Args, void (Class::*Method)(Args...) noexcept(NoThrow)>
struct TMethodBinder<Method> {
    static void Call(void* object, Args... args) { (static_cast<Class*>(object)->*Method)(args...); }
    static TEvent<Args...> Bind(Class* object) { return {&Call, object}; }
};

/// Makes an event of a member function: `timer.OnTimer = Bind<&TClock::Advance>(this)`.
/// All events of one member function have the same `Code()`.
template <auto Method, class Class>
auto Bind(Class* object) {
    return TMethodBinder<Method>::Bind(object);
}

class TObject;

/// The usual event, whose one argument is its sender.
using TNotifyEvent = TEvent<TObject*>;
