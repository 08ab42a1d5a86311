#pragma once

#include "runtime/Exceptions.h"
#include "runtime/Set.h"
#include "toolkit/Persistent.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum TComponentStateFlag { csLoading, csDestroying, csDesigning };

/// An object that can own others and be read from a form. An owner frees a component; a parent only shows it.
/// A component without an owner lives in a `std::unique_ptr`, a field or a local. All belong to the window thread.
class TComponent : public TPersistent {
public:
    ~TComponent() override;

    std::string Name;
    int Tag = 0;

    TComponent* Owner() const { return owner_; }

    /// Makes a component that this one owns.
    template <class T, class... Args>
    T& Own(Args&&... args) {
        return static_cast<T&>(InsertComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    TComponent& InsertComponent(std::unique_ptr<TComponent> component);
    /// Frees an owned component now. Anything else, and null, is left alone.
    void FreeComponent(const TComponent* component);
    /// The owned component of that name, or null.
    TComponent* FindComponent(std::string_view name) const;

    bool Loading() const { return state_.Contains(csLoading); }
    bool Destroying() const { return state_.Contains(csDestroying); }
    bool Designing() const { return state_.Contains(csDesigning); }
    void SetDesigning(bool designing) { state_.Put(csDesigning, designing); }

    /// Has `watcher.Notification` called when this component dies. The watcher may die first.
    void FreeNotification(TComponent& watcher);

    void DefineProperties(TFiler& filer) override;

protected:
    /// The form has been read. Overrides call the base first: it ends the loading state.
    virtual void Loaded() { state_.Exclude(csLoading); }
    /// Takes in a component that the form's text nests inside this one.
    virtual void InsertChild(TComponent&) {}
    /// A watched component is dying. Only its address is of any use.
    virtual void Notification(const TComponent&) {}

    /// Sets the destroying state, clears weak pointers, tells the watchers and frees the owned components, newest
    /// first. A class whose components call back into it does this first in its destructor, while it is still whole.
    void BeginDestruction();

private:
    friend class TFormReader;

    TComponent* owner_ = nullptr;
    std::vector<std::unique_ptr<TComponent>> components_;
    std::vector<TWeak<TComponent>> watchers_;
    TSet<TComponentStateFlag> state_;
};

/// Throws `EConvertError` if the component is of another class.
template <class T>
T& CastComponent(TComponent& component) {
    T* result = dynamic_cast<T*>(&component);
    if (!result)
        throw EConvertError("Component \"" + component.Name + "\" is of the wrong class");
    return *result;
}
