#include "toolkit/Edit.h"

#include "toolkit/Filer.h"

std::string TEdit::Text() const {
    HWND window = ExistingHandle();
    if (!window)
        return savedText_;
    std::string text(GetWindowTextLengthA(window) + 1, '\0');
    text.resize(GetWindowTextA(window, text.data(), static_cast<int>(text.size())));
    return text;
}

void TEdit::SetText(const std::string& text) {
    if (ExistingHandle())
        SetWindowTextA(ExistingHandle(), text.c_str());
    else
        savedText_ = text;
}

void TEdit::CreateParams(TCreateParams& params) const {
    TCustomEdit::CreateParams(params);
    params.ClassName = "EDIT";
    params.Style |= ES_AUTOHSCROLL;
}

void TEdit::WindowCreated() {
    TCustomEdit::WindowCreated();
    SendMessageA(Handle(), EM_SETLIMITTEXT, 0, 0);
    SetText(std::exchange(savedText_, {}));
}

void TEdit::WindowDestroying() {
    savedText_ = Text();
}

void TEdit::KeyPress(char& key) {
    constexpr char CtrlA = 1;
    if (key != CtrlA)
        return TCustomEdit::KeyPress(key);
    key = 0;
    SendMessageA(Handle(), EM_SETSEL, 0, -1);
}

HBRUSH TEdit::ControlColors(HDC dc) {
    SetTextColor(dc, ColorToRGB(Font().Color));
    SetBkColor(dc, ColorToRGB(Color()));
    if (!brush_)
        brush_.reset(CreateSolidBrush(ColorToRGB(Color())));
    return brush_.get();
}

void TEdit::CMColorChanged() {
    brush_.reset();
    TCustomEdit::CMColorChanged();
}

void TEdit::DefineProperties(TFiler& filer) {
    TCustomEdit::DefineProperties(filer);
    filer.Property("Text", this, &TEdit::SetText);
}
