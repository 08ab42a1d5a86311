#include "toolkit/Component.h"

#include "toolkit/Filer.h"

#include <algorithm>

TComponent::~TComponent() {
    BeginDestruction();
}

void TComponent::BeginDestruction() {
    state_.Include(csDestroying);
    ExpireWeakLinks();
    for (TComponent* watcher : std::exchange(watchers_, {}))
        if (watcher)
            watcher->Notification(*this);
    while (!components_.empty())
        FreeComponent(components_.back().get());
}

TComponent& TComponent::InsertComponent(std::unique_ptr<TComponent> component) {
    component->owner_ = this;
    return *components_.emplace_back(std::move(component));
}

void TComponent::FreeComponent(const TComponent* component) {
    const auto place = std::ranges::find(components_, component, &std::unique_ptr<TComponent>::get);
    if (place == components_.end())
        return;
    // It dies after it has left the list, since its destructor may free others.
    const std::unique_ptr<TComponent> dying = std::move(*place);
    components_.erase(place);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    const auto place = std::ranges::find(components_, name, &TComponent::Name);
    return place == components_.end() ? nullptr : place->get();
}

void TComponent::FreeNotification(TComponent& watcher) {
    std::erase_if(watchers_, [&](const TComponent* known) { return !known || known == &watcher; });
    watchers_.emplace_back(&watcher);
}

void TComponent::DefineProperties(TFiler& filer) {
    filer.Field("Tag", Tag);
}
