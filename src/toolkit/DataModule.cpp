#include "toolkit/DataModule.h"

#include "toolkit/Application.h"
#include "toolkit/Filer.h"

void TDataModule::DoCreate() {
    ReportingFailure(this, [this] { OnCreate(this); });
}

void TDataModule::DoDestroy() noexcept {
    ReportingFailure(this, [this] { OnDestroy(this); });
}

void TDataModule::DefineProperties(TFiler& filer) {
    TComponent::DefineProperties(filer);
    filer.Field("OnCreate", OnCreate);
    filer.Field("OnDestroy", OnDestroy);
}
