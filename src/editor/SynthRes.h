#pragma once

#include "bitmaps/BmpLists.h"
#include "controls/QuickPopup.h"
#include "toolkit/DataModule.h"

class TSynthEditorForm;

/// What all editors of the process share: their images and the knobs' menu. It is read from SynthResModule.form.
class TSynthResModule final : public TDataModule {
public:
    TQuickPopupMenu* WheelMenu = nullptr;
    TQuickMenuItem* ResetMenu = nullptr;
    TDIBmpList* PeakIL = nullptr;
    TQuickMenuItem* N1 = nullptr;
    TDIBmpList* CompileBtnIL = nullptr;
    TDIBmpList* HelpBtnIL = nullptr;
    TDIBmpList* PageSelectIL = nullptr;
    TDIBmp BackBmp; ///< Empty if its file could not be loaded.

    /// `folder` is the plug-in's, ending in a path separator. `DoCreate` loads the background from there.
    explicit TSynthResModule(std::string folder);
    ~TSynthResModule() override;

    /// Closes the menu if it is open for one of this editor's knobs.
    void CloseMenuOf(const TSynthEditorForm& editor) const;

private:
    /// The editor of the knob that the menu was opened for, or null if that knob is gone.
    TSynthEditorForm* MenuEditor() const;

    void SynthResModuleCreate(TObject* sender);
    void SynthResModuleDestroy(TObject* sender);
    void WheelMenuPopup(TObject* sender);
    void ResetMenuClick(TObject* sender);
    void EditEventsMenuClick(TObject* sender);

    std::string folder_;
};

/// The one module, or null before the first editor.
TSynthResModule* SynthResModule();

/// Makes the module unless it exists. It stays until `DoneSynthRes`.
TSynthResModule& NeedSynthResModule(const std::string& folder);

void DoneSynthRes();
