#include "toolkit/PopupMenu.h"

#include "toolkit/Filer.h"

TPopupMenu::TPopupMenu(std::unique_ptr<TMenuItem> rootItem)
    : items_(static_cast<TMenuItem&>(InsertComponent(std::move(rootItem)))) {
    items_.menu_ = this;
}

void TPopupMenu::SetPopupComponent(TComponent* component) {
    if (component)
        component->FreeNotification(*this);
    popupComponent_ = component;
}

void TPopupMenu::Notification(const TComponent& dying) {
    if (&dying != popupComponent_)
        return;
    popupComponent_ = nullptr;
    PopupComponentGone();
}

void TPopupMenu::DefineProperties(TFiler& filer) {
    TComponent::DefineProperties(filer);
    filer.Field("AutoLineReduction", items_.AutoLineReduction);
    filer.Field("HelpContext", HelpContext);
    filer.Field("TrackButton", TrackButton);
    filer.Field("OnPopup", OnPopup);
}
