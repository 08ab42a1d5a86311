#include "toolkit/CustomEdit.h"

#include "toolkit/Filer.h"

TCustomEdit::TCustomEdit() {
    // Windows' control captures the mouse by itself.
    ControlStyle.Exclude(csCaptureMouse);
    SetParentColor(false);
    SetTabStop(true);
}

void TCustomEdit::CreateParams(TCreateParams& params) const {
    TWinControl::CreateParams(params);
    params.SystemClass = true;
    params.ExStyle |= BorderStyle == TBorderStyle::bsNone ? 0 : WS_EX_CLIENTEDGE;
}

void TCustomEdit::WindowCreated() {
    ApplyFont();
}

void TCustomEdit::CMFontChanged() {
    TWinControl::CMFontChanged();
    // Even the font that it already has would wipe a rich edit's formatting.
    if (ExistingHandle() && Font().Handle() != windowFont_.Handle())
        ApplyFont();
}

void TCustomEdit::ApplyFont() {
    SendMessageA(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), TRUE);
    windowFont_ = Font();
}

void TCustomEdit::DefineProperties(TFiler& filer) {
    TWinControl::DefineProperties(filer);
    filer.Field("BorderStyle", BorderStyle);
}
