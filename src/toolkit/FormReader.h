#pragma once

#include "runtime/Event.h"
#include "toolkit/Component.h"
#include "toolkit/FormText.h"

#include <any>
#include <functional>
#include <map>

/// Fills a form or module from its text (see FormText.h). It knows only what it has been told:
///
///     TFormReader reader;
///     reader.Class<TQuickBtn>("TQuickBtn");
///     reader.Field("HelpBtn", HelpBtn);
///     reader.Handler("HelpBtnClick", Bind<&TEditor::HelpBtnClick>(this));
///     reader.ReadResource(*this, "Editor");
///
/// The root owns every component that is read. Each is in the loading state until all properties and references are
/// set, and then gets `Loaded`. From then on other forms can refer to "RootName.ComponentName", and references that
/// were waiting for this root are resolved.
class TFormReader {
public:
    template <class T>
    void Class(const std::string& name) {
        classes_[name] = []() -> std::unique_ptr<TComponent> { return std::make_unique<T>(); };
    }

    /// `field` is set as soon as the component of this name is made.
    template <class T>
    void Field(const std::string& name, T*& field) {
        fields_[name] = [&field](TComponent& component) { field = &CastComponent<T>(component); };
    }

    template <class... Args>
    void Handler(const std::string& name, TEvent<Args...> handler) {
        handlers_[name] = handler;
    }

    /// Throws `EFormError`, or whatever a property's setter throws.
    void Read(TComponent& root, std::string_view text);
    void ReadResource(TComponent& root, const std::string& resourceName);

private:
    friend class TFiler;
    using TAssign = std::function<void(TComponent&)>;

    void ReadObject(TComponent& component, const TFormObject& object);
    void ReadProperty(TComponent& component, const TFormProperty& property);
    TComponent& MakeComponent(const TFormObject& object);
    const std::any& FindHandler(const std::string& name) const;
    void Refer(TComponent& holder, const std::string& name, TAssign assign);

    std::map<std::string, std::unique_ptr<TComponent> (*)()> classes_;
    std::map<std::string, TAssign> fields_;
    std::map<std::string, std::any> handlers_;
    TComponent* root_ = nullptr;
    std::vector<TComponent*> loading_;
    std::vector<std::pair<std::string, TAssign>> localReferences_;
};

/// Forgets the known modules and the references that still wait for one.
void DoneFormReader();
