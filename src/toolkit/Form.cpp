/*
 * Runs a form's window: its styles, show state, opacity, painting and delayed freeing. State and
 * opacity are stored first and passed to the window if there is one; `WindowCreated` and
 * `CMVisibleChanged` apply what was stored earlier. Released forms sit in one process-wide list
 * that owns them until CM_RELEASE leads to `CMRelease`, by way of the form's own window or the
 * hidden one. Painting goes from `PaintWindow`, which binds the canvas, to the overridable
 * `Paint`.
 */
#include "toolkit/Form.h"

#include "runtime/Exceptions.h"
#include "runtime/ProcessWide.h"
#include "toolkit/Application.h"
#include "toolkit/Filer.h"
#include "toolkit/UtilityWindow.h"

#include <algorithm>

namespace {

constinit TProcessWide<std::vector<std::unique_ptr<TForm>>> releasedForms;

// Compares addresses and never looks into `form`, so it may be asked about a pointer whose form is
// already gone.
bool IsReleased(const TForm* form) {
    const auto* forms = releasedForms.Peek();
    return forms && std::ranges::find(*forms, form, &std::unique_ptr<TForm>::get) != forms->end();
}

DWORD FrameStyleOf(const TForm& form) {
    if (form.BorderStyle == TBorderStyle::bsNone)
        return 0;
    // A sizeable form with only biSystemMenu gets WS_CAPTION | WS_THICKFRAME | WS_SYSMENU. The
    // icons have no effect on a borderless form, which returned 0 above.
    return WS_CAPTION | (form.BorderStyle == TBorderStyle::bsSizeable ? WS_THICKFRAME : 0) |
           (form.BorderIcons.Contains(biSystemMenu) ? WS_SYSMENU : 0) |
           (form.BorderIcons.Contains(biMinimize) ? WS_MINIMIZEBOX : 0) |
           (form.BorderIcons.Contains(biMaximize) ? WS_MAXIMIZEBOX : 0);
}

int ShowCommandOf(TWindowState state) {
    return state == wsMaximized ? SW_SHOWMAXIMIZED : state == wsMinimized ? SW_SHOWMINNOACTIVE : SW_SHOWNORMAL;
}

} // namespace

TForm::TForm() {
    ControlStyle.Include(csAcceptsControls);
    SetVisible(false);
    SetColor(clBtnFace);
    SetBounds(0, 0, 320, 240);
}

void TForm::DoCreate() {
    ReportingFailure(this, [this] { OnCreate(this); });
}

void TForm::Release(std::unique_ptr<TForm> form) {
    TForm* released = form.get();
    HWND window = released->ExistingHandle();
    // The list must own the form before the message is posted, because `CMRelease` ignores a form
    // that it does not find there.
    releasedForms.Get().push_back(std::move(form));
    if (window) {
        PostMessageA(window, CM_RELEASE, 0, 0);
        return;
    }
    // Menus close their windows from destructors, so a hidden window that cannot be made leaves the form to the unload.
    try {
        PostMessageA(UtilityWindow(), CM_RELEASE, 0, reinterpret_cast<LPARAM>(released));
    } catch (const EOutOfResources&) {
    }
}

void TForm::FreeReleased() {
    releasedForms.Reset();
}

// The pointer comes out of a posted message and may have outlived its form, so it is looked up
// before the virtual call is made through it.
void TForm::DeliverRelease(TForm* form) {
    if (IsReleased(form))
        form->CMRelease();
}

void TForm::CMRelease() {
    auto& forms = releasedForms.Get();
    const auto place = std::ranges::find(forms, this, &std::unique_ptr<TForm>::get);
    if (place == forms.end())
        return;
    // Ownership moves to a local first, so the destructor runs at the closing brace, after the
    // entry is erased. Whatever it triggers finds a consistent list without this form. The object
    // is gone on return, so callers must not touch its members afterwards.
    const std::unique_ptr<TForm> dying = std::move(*place);
    forms.erase(place);
}

// While the form is hidden or has no window this is the stored wish. Otherwise Windows is asked,
// since the user may have maximized or minimized the window.
TWindowState TForm::WindowState() const {
    if (!Visible() || !ExistingHandle())
        return stateWhenShown_;
    return IsZoomed(ExistingHandle()) ? wsMaximized : IsIconic(ExistingHandle()) ? wsMinimized : wsNormal;
}

void TForm::SetWindowState(TWindowState state) {
    stateWhenShown_ = state;
    if (Visible() && ExistingHandle())
        ShowWindow(ExistingHandle(), ShowCommandOf(state));
}

void TForm::SetAlphaBlend(bool blend) {
    if (std::exchange(alphaBlend_, blend) != blend)
        ApplyAlphaBlend();
}

void TForm::SetAlphaBlendValue(std::uint8_t opacity) {
    if (std::exchange(alphaBlendValue_, opacity) != opacity && alphaBlend_)
        ApplyAlphaBlend();
}

void TForm::ApplyAlphaBlend() {
    HWND window = ExistingHandle();
    if (!window)
        return;
    const LONG style = GetWindowLongA(window, GWL_EXSTYLE);
    // Only the layered bit changes; the other extended styles are kept. Windows accepts an opacity
    // only for a window that already has this bit, so the style is written before the attributes
    // are set.
    const LONG wanted = alphaBlend_ ? style | WS_EX_LAYERED : style & ~WS_EX_LAYERED;
    if (wanted != style) {
        SetWindowLongA(window, GWL_EXSTYLE, wanted);
        RedrawWindow(window, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
    }
    if (alphaBlend_)
        SetLayeredWindowAttributes(window, 0, alphaBlendValue_, LWA_ALPHA);
}

void TForm::PaintWindow(HDC dc) {
    const TCanvasBinding binding(Canvas, dc);
    Paint();
}

void TForm::Paint() {
    TWinControl::PaintWindow(Canvas.Handle());
}

void TForm::CreateParams(TCreateParams& params) const {
    TWinControl::CreateParams(params);
    params.Style |= FrameStyleOf(*this);
    if (Parent() || ParentWindow())
        return;
    // Without a parent the form must be a popup instead of a child window, and only then does
    // fsStayOnTop count.
    params.Style = (params.Style & ~WS_CHILD) | WS_POPUP;
    params.ExStyle |= FormStyle == fsStayOnTop ? WS_EX_TOPMOST : 0;
}

void TForm::WindowCreated() {
    TWinControl::WindowCreated();
    // The setters could not reach a window that did not exist yet, so the stored opacity is
    // applied here.
    ApplyAlphaBlend();
}

void TForm::WndProc(TMessage& message) {
    switch (message.Msg) {
    case CM_RELEASE: return CMRelease();
    case WM_CLOSE: return Close();
    case WM_NCDESTROY:
        // Windows drops what was posted to a window that it destroys, such as one that goes with its owner.
        if (IsReleased(this))
            PostMessageA(UtilityWindow(), CM_RELEASE, 0, reinterpret_cast<LPARAM>(this));
        return TWinControl::WndProc(message);
    default: return TWinControl::WndProc(message);
    }
}

void TForm::CMVisibleChanged() {
    // Hiding is left to the base. Showing is done here so that the stored state picks the show
    // command.
    if (!Visible())
        return TWinControl::CMVisibleChanged();
    if (Parent() && !ExistingHandle())
        return; // It will come with its parent's window.
    // A descendant may have shown the window in its own way, without activating it.
    if (!(GetWindowLongA(Handle(), GWL_STYLE) & WS_VISIBLE))
        ShowWindow(Handle(), ShowCommandOf(stateWhenShown_));
}

void TForm::CMTextChanged() {
    if (ExistingHandle())
        SetWindowTextA(ExistingHandle(), Caption().c_str());
}

void TForm::DefineProperties(TFiler& filer) {
    TWinControl::DefineProperties(filer);
    filer.Field("BorderStyle", BorderStyle);
    filer.Field("BorderIcons", BorderIcons);
    filer.Field("FormStyle", FormStyle);
    filer.Field("OnCreate", OnCreate);
}
