/*
 * Loads the images and the knob menu that the editors of a process share, and routes the menu's
 * clicks to the right editor. `NeedSynthResModule` constructs the module, which fills its fields
 * from a form resource, and then calls `DoCreate` to load the background. When the menu opens, the
 * knob it was opened for leads to its owning editor, which adds its own entries; a click on one of
 * these takes the same way.
 */
#include "editor/SynthRes.h"

#include "editor/SynthForm.h"
#include "runtime/ProcessWide.h"
#include "toolkit/FormReader.h"

namespace {

constexpr TColor MenuTint = 0x635E54;

constinit TProcessWide<TSynthResModule> synthResModule;

} // namespace

TSynthResModule* SynthResModule() {
    return synthResModule.Peek();
}

// `folder` counts only in the call that makes the module. Later calls get the existing one, with
// the folder it was made with.
TSynthResModule& NeedSynthResModule(const std::string& folder) {
    if (!SynthResModule()) {
        synthResModule.Reset(std::make_unique<TSynthResModule>(folder));
        SynthResModule()->DoCreate();
    }
    return *SynthResModule();
}

void DoneSynthRes() {
    synthResModule.Reset();
}

TSynthResModule::TSynthResModule(std::string folder) : folder_(std::move(folder)) {
    TFormReader reader;
    reader.Class<TDIBmpList>("TDIBmpList");
    reader.Class<TQuickMenuItem>("TQuickMenuItem");
    reader.Class<TQuickPopupMenu>("TQuickPopupMenu");

    reader.Field("WheelMenu", WheelMenu);
    reader.Field("ResetMenu", ResetMenu);
    reader.Field("PeakIL", PeakIL);
    reader.Field("N1", N1);
    reader.Field("CompileBtnIL", CompileBtnIL);
    reader.Field("HelpBtnIL", HelpBtnIL);
    reader.Field("PageSelectIL", PageSelectIL);

    reader.Handler("SynthResModuleCreate", Bind<&TSynthResModule::SynthResModuleCreate>(this));
    reader.Handler("SynthResModuleDestroy", Bind<&TSynthResModule::SynthResModuleDestroy>(this));
    reader.Handler("WheelMenuPopup", Bind<&TSynthResModule::WheelMenuPopup>(this));
    reader.Handler("ResetMenuClick", Bind<&TSynthResModule::ResetMenuClick>(this));
    reader.ReadResource(*this, "SynthResModule");
}

// `DoDestroy` must run in this destructor, because the bound handler clears `BackBmp`, which is
// gone once the body has ended.
TSynthResModule::~TSynthResModule() {
    DoDestroy();
}

void TSynthResModule::SynthResModuleCreate(TObject*) {
    BackBmp.LoadFromFile(folder_ + "Artwork\\Back.bmp");
    DefaultMenuProp().ColorizeMenuProp(MenuTint);
}

void TSynthResModule::SynthResModuleDestroy(TObject*) {
    BackBmp.Clear();
}

TSynthEditorForm* TSynthResModule::MenuEditor() const {
    const TComponent* knob = WheelMenu->PopupComponent();
    return knob ? dynamic_cast<TSynthEditorForm*>(knob->Owner()) : nullptr;
}

void TSynthResModule::CloseMenuOf(const TSynthEditorForm& editor) const {
    if (MenuEditor() == &editor)
        WheelMenu->CloseWindow(nullptr);
}

void TSynthResModule::WheelMenuPopup(TObject*) {
    TSynthEditorForm* editor = MenuEditor();
    if (!editor)
        return;
    TMenuItem& root = WheelMenu->Items();
    // The knob's `Tag` serves as the parameter index, here and in `EditEventsMenuClick`.
    root.Tag = WheelMenu->PopupComponent()->Tag;
    // Entries up to and including `N1` are the menu's own: with `N1` at index 2, the count is 3.
    const int ownEntries = root.IndexOf(N1) + 1;
    editor->BuildParamMenu(root, root.Tag, ownEntries, Bind<&TSynthResModule::EditEventsMenuClick>(this));
}

void TSynthResModule::ResetMenuClick(TObject*) {
    if (auto* knob = dynamic_cast<TCustomSelector*>(WheelMenu->PopupComponent()))
        knob->ResetToDefault();
}

void TSynthResModule::EditEventsMenuClick(TObject* sender) {
    // The host may destroy the editor during this call, so nothing may use it afterwards.
    if (TSynthEditorForm* editor = MenuEditor())
        editor->ParamMenuChosen(WheelMenu->PopupComponent()->Tag, static_cast<TMenuItem*>(sender)->Tag);
}
