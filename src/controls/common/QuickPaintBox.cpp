/*
 * Sets a paint box's first size and keeps its paint handler in the form.
 */
#include "controls/common/QuickPaintBox.h"

#include "toolkit/Filer.h"

TQuickPaintBox::TQuickPaintBox() {
    SetBounds(0, 0, 64, 64);
}

void TQuickPaintBox::DefineProperties(TFiler& filer) {
    TNoClicksGraphicControl::DefineProperties(filer);
    filer.Field("OnPaint", OnPaint);
}
