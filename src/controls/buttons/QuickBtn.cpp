/*
 * Keeps the selector's value in step with the button's state and adds the remaining properties to
 * the form.
 */
#include "controls/buttons/QuickBtn.h"

#include "toolkit/Filer.h"

void TQuickBtn::SetDown(bool down) {
    // Stored first, so that whatever the inherited call sets off finds the matching value.
    StoreValue(down ? 1 : 0);
    TCustomQuickBtn::SetDown(down);
}

void TQuickBtn::DefineProperties(TFiler& filer) {
    TCustomQuickBtn::DefineProperties(filer);
    filer.Property("Down", this, &TQuickBtn::SetDown);
    filer.Field("StayDown", StayDown);
    filer.Field("PopupAlign", PopupAlign);
    filer.Field("PopupButton", PopupButton);
    filer.Field("BeforePopup", BeforePopup);
    filer.Field("OnPaint", OnPaint);
}
