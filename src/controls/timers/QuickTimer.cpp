/*
 * Adds the event and the enabled state to the inherited stored properties.
 */
#include "controls/timers/QuickTimer.h"

#include "toolkit/Filer.h"

void TQuickTimer::DefineProperties(TFiler& filer) {
    TQuickCustomTimer::DefineProperties(filer);
    filer.Field("OnTimer", OnTimer);
    filer.Property("Enabled", this, &TQuickTimer::SetEnabled);
}
