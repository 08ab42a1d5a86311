/*
 * Builds a tree of components from parsed form text. `ReadObject` walks the objects,
 * `MakeComponent` creates children from the registered classes, and each property goes through a
 * `TFiler` to the component's `DefineProperties`. References are collected on the way and set
 * after the walk, because a name may belong to a component further down. Those with a dot wait in
 * a process-wide list, shared by all readers, until a root of that name has been read.
 */
#include "toolkit/FormReader.h"

#include "runtime/ProcessWide.h"
#include "toolkit/Filer.h"
#include "toolkit/Module.h"

namespace {

/// A reference into another module.
struct TFixup {
    // Weak, because the holder may be destroyed during the wait; its reference is then dropped.
    TWeak<TComponent> Holder;
    std::string ModuleName;
    std::string ComponentName;
    std::function<void(TComponent&)> Assign;
};

struct TModules {
    std::vector<TWeak<TComponent>> Roots;
    std::vector<TFixup> Waiting;
};

constinit TProcessWide<TModules> modules;

TComponent& ComponentOf(const TComponent& root, const std::string& name) {
    TComponent* component = root.FindComponent(name);
    if (!component)
        throw EFormError(root.Name + " has no component " + name);
    return *component;
}

TComponent* FindModule(const std::string& name) {
    for (TComponent* root : modules.Get().Roots)
        if (root && root->Name == name)
            return root;
    return nullptr;
}

void AddModule(TComponent& root) {
    // Roots that have been destroyed read as null and are swept out here, so the list does not
    // grow with each form opened.
    std::erase(modules.Get().Roots, nullptr);
    modules.Get().Roots.emplace_back(&root);
}

void ResolveFixups() {
    // The list is taken out before the loop, so that references still without a module can be put
    // back into it without disturbing the iteration.
    for (TFixup& fixup : std::exchange(modules.Get().Waiting, {})) {
        if (!fixup.Holder)
            continue;
        if (const TComponent* module = FindModule(fixup.ModuleName))
            fixup.Assign(ComponentOf(*module, fixup.ComponentName));
        else
            modules.Get().Waiting.push_back(std::move(fixup));
    }
}

} // namespace

void TFormReader::Read(TComponent& root, std::string_view text) {
    const TFormObject form = ParseForm(text);
    root_ = &root;
    root.Name = form.Name;
    root.state_.Include(csLoading);
    loading_.clear();
    localReferences_.clear();

    ReadObject(root, form);
    for (const auto& [name, assign] : localReferences_)
        assign(ComponentOf(root, name));
    // The root must be known before the fixups are resolved, or references waiting for it, even
    // its own dotted ones, would miss it.
    AddModule(root);
    ResolveFixups();
    for (TComponent* component : loading_)
        component->Loaded();
}

void TFormReader::ReadResource(TComponent& root, const std::string& resourceName) {
    const auto bytes = ResourceBytes(resourceName);
    Read(root, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void TFormReader::ReadObject(TComponent& component, const TFormObject& object) {
    // Each component is listed before its children, so `Loaded` later reaches parents first.
    loading_.push_back(&component);
    for (const TFormProperty& property : object.Properties)
        ReadProperty(component, property);
    for (const TFormObject& childObject : object.Children) {
        TComponent& child = MakeComponent(childObject);
        component.InsertChild(child);
        ReadObject(child, childObject);
    }
}

void TFormReader::ReadProperty(TComponent& component, const TFormProperty& property) {
    try {
        // `DefineProperties` runs once for each property in the text. If nothing in it claims the
        // path, the class has no such property.
        TFiler filer(*this, component, property);
        component.DefineProperties(filer);
        if (!filer.Claimed())
            throw EFormError("No such property");
    } catch (const EFormError& error) {
        // Adds the place to the message, as in "HelpBtn.Widht: No such property". Other exception
        // types pass through unchanged.
        throw EFormError(component.Name + "." + property.Path + ": " + error.what());
    }
}

TComponent& TFormReader::MakeComponent(const TFormObject& object) {
    const auto factory = classes_.find(object.ClassName);
    if (factory == classes_.end())
        throw EFormError("Unknown class " + object.ClassName);
    TComponent& component = root_->InsertComponent(factory->second());
    component.Name = object.Name;
    component.state_.Include(csLoading);
    // The field is set before the properties are read, so code that runs during reading can
    // already use it. A name without a registered field is fine.
    if (const auto field = fields_.find(object.Name); field != fields_.end())
        field->second(component);
    return component;
}

const std::any& TFormReader::FindHandler(const std::string& name) const {
    const auto handler = handlers_.find(name);
    if (handler == handlers_.end())
        throw EFormError("Unknown handler " + name);
    return handler->second;
}

void TFormReader::Refer(TComponent& holder, const std::string& name, TAssign assign) {
    // "OtherModule.Menu" splits at the first dot into "OtherModule" and "Menu"; a plain "Menu" is
    // looked up in this root.
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos)
        localReferences_.emplace_back(name, std::move(assign));
    else
        modules.Get().Waiting.push_back({&holder, name.substr(0, dot), name.substr(dot + 1), std::move(assign)});
}

void DoneFormReader() {
    modules.Reset();
}
