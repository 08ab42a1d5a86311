// The life of the window, and the control's properties. Layout and messages have files of their own.

#include "toolkit/WinControl.h"

#include "runtime/ProcessWide.h"
#include "toolkit/Application.h"
#include "toolkit/Callback.h"
#include "toolkit/Capture.h"
#include "toolkit/ControlCanvas.h"
#include "toolkit/Filer.h"
#include "toolkit/Module.h"
#include "toolkit/UtilityWindow.h"

namespace {

/// We keep our own table: a window's properties and user data may belong to the host or to another plug-in.
constinit TProcessWide<std::map<HWND, TWinControl*>> windows;

bool IsChildWindow(HWND window) {
    return (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) != 0;
}

/// Keys must not go on arriving in a window that is on its way out of sight.
void PassFocusToParent(HWND window) {
    if (IsChildWindow(window) && (GetFocus() == window || IsChild(window, GetFocus())))
        SetFocus(GetParent(window));
}

} // namespace

TWinControl* FindControl(HWND window) {
    const auto entry = windows.Get().find(window);
    return entry == windows.Get().end() ? nullptr : entry->second;
}

void DoneWinControls() {
    windows.Reset();
}

TWinControl::~TWinControl() {
    SetMouseCapture(false);
    BeginDestruction();
    while (!controls_.empty())
        controls_.back()->SetParent(nullptr);
    DestroyWnd();
}

HWND TWinControl::Handle() {
    if (!handle_)
        CreateWnd();
    return handle_;
}

void TWinControl::RecreateWnd() {
    if (!handle_)
        return;
    const bool focused = Focused();
    const TWeak alive(this);
    DestroyWnd();
    if (alive)
        CreateWnd();
    if (alive && focused)
        SetFocus();
}

void TWinControl::CreateParams(TCreateParams& params) const {
    params.Style |= (Enabled() ? 0 : WS_DISABLED) | (tabStop_ ? WS_TABSTOP : 0);
}

/// The window that a child window is made in, or null for a control that is not placed anywhere.
HWND TWinControl::HomeWindow() {
    if (Parent())
        return Parent()->Handle();
    // A control that has outlived its foreign parent waits out of sight, and still works.
    return parentWindow_ && !IsWindow(parentWindow_) ? UtilityWindow() : parentWindow_;
}

void TWinControl::CreateWnd() {
    HWND home = HomeWindow();
    if (handle_)
        return; // The parent's window was made just now, and ours with it.

    TCreateParams params;
    CreateParams(params);
    if (!home && (params.Style & WS_CHILD))
        throw EInvalidOperation("Control \"" + Name + "\" has no parent window");
    if (!home && IsWindow(Application().Handle))
        home = Application().Handle;
    if (!params.SystemClass)
        RegisterWindowClass(params.ClassName, WindowProcedure, params.ClassStyle);

    HWND window =
        CreateWindowExA(params.ExStyle, params.ClassName, Caption().c_str(), params.Style, Left(), Top(), Width(),
                        Height(), home, nullptr, ModuleInstance(), params.SystemClass ? nullptr : this);
    if (!window)
        throw EOutOfResources("Cannot make the window of control \"" + Name + "\"");
    if (params.SystemClass) {
        Attach(window);
        // The wide form lets the control keep characters that the code page does not have.
        systemProcedure_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcedure)));
    }

    FollowWindow();
    WindowCreated();
    for (std::size_t i = 0; i < controls_.size(); ++i) // NOLINT(modernize-loop-convert): a new window may add controls.
        controls_[i]->WindowControl()->Handle();
    if (Visible())
        CMVisibleChanged();
}

void TWinControl::DestroyWnd() {
    const TWeak alive(this);
    if (handle_)
        DestroyWindow(handle_);
    // Windows sends no last message to a window that it is destroying already.
    if (alive)
        Detach();
}

void TWinControl::Attach(HWND window) {
    windows.Get()[window] = this;
    handle_ = window;
}

void TWinControl::Detach() {
    if (!handle_)
        return;
    TControlCanvas::ReleaseAll();
    if (systemProcedure_)
        SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(std::exchange(systemProcedure_, nullptr)));
    windows.Get().erase(std::exchange(handle_, nullptr));
}

LRESULT CALLBACK TWinControl::WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    TMessage message{msg, wParam, lParam};
    RunCallback([&] {
        if (msg == WM_NCCREATE)
            static_cast<TWinControl*>(message.Record<CREATESTRUCTA>().lpCreateParams)->Attach(window);
        const TWeak control(FindControl(window));
        if (!control) {
            message.Result = DefWindowProcA(window, msg, wParam, lParam);
            return;
        }
        control->WndProc(message);
        if (msg == WM_NCDESTROY && control)
            control->Detach();
    });
    return message.Result;
}

void TWinControl::DefaultHandler(TMessage& message) {
    if (systemProcedure_)
        message.Result = CallWindowProcW(systemProcedure_, handle_, message.Msg, message.WParam, message.LParam);
    else if (handle_)
        message.Result = DefWindowProcA(handle_, message.Msg, message.WParam, message.LParam);
}

void TWinControl::SetParent(TWinControl* parent) {
    MoveInto(parent, nullptr);
}

void TWinControl::SetParentWindow(HWND window) {
    MoveInto(window ? nullptr : Parent(), window);
}

void TWinControl::MoveInto(TWinControl* parent, HWND parentWindow) {
    HWND home = parent ? parent->handle_ : parentWindow;
    const bool staysPut = parent == Parent() && parentWindow == parentWindow_;
    if (handle_ && !staysPut) {
        const TWeak alive(this);
        TMouseCapture::CancelWithin(*this);
        if (alive)
            PassFocusToParent(handle_);
        if (!alive)
            return;
        if (!home || !IsChildWindow(handle_) || !::SetParent(handle_, home))
            DestroyWnd();
    }
    parentWindow_ = parentWindow;
    TControl::SetParent(parent);
    if (home)
        Handle();
}

void TWinControl::SetTabStop(bool tabStop) {
    tabStop_ = tabStop;
    if (handle_)
        SetWindowLongA(handle_, GWL_STYLE,
                       (GetWindowLongA(handle_, GWL_STYLE) & ~WS_TABSTOP) | (tabStop ? WS_TABSTOP : 0));
}

void TWinControl::Invalidate() {
    if (handle_)
        InvalidateRect(handle_, nullptr, !ControlStyle.Contains(csOpaque));
}

void TWinControl::CMVisibleChanged() {
    if (!handle_)
        return;
    const TWeak alive(this);
    if (!Visible())
        PassFocusToParent(handle_);
    if (alive)
        ShowWindow(handle_, Visible() ? SW_SHOWNA : SW_HIDE);
}

void TWinControl::CMEnabledChanged() {
    TControl::CMEnabledChanged();
    if (handle_)
        EnableWindow(handle_, Enabled());
}

void TWinControl::CMColorChanged() {
    TControl::CMColorChanged();
    for (TControl* control : controls_)
        control->CMParentColorChanged();
}

void TWinControl::CMFontChanged() {
    TControl::CMFontChanged();
    for (TControl* control : controls_)
        control->CMParentFontChanged();
}

void TWinControl::InsertChild(TComponent& child) {
    if (auto* control = dynamic_cast<TControl*>(&child))
        control->SetParent(this);
}

void TWinControl::Loaded() {
    TControl::Loaded();
    Realign();
}

void TWinControl::DefineProperties(TFiler& filer) {
    TControl::DefineProperties(filer);
    filer.Property("ClientWidth", this, &TControl::SetClientWidth);
    filer.Property("ClientHeight", this, &TControl::SetClientHeight);
    filer.Property("AutoSize", this, &TWinControl::SetAutoSize);
    filer.Field("TabOrder", TabOrder);
    filer.Property("TabStop", this, &TWinControl::SetTabStop);
    filer.Field("OnEnter", OnEnter);
    filer.Field("OnExit", OnExit);
    filer.Field("OnKeyDown", OnKeyDown);
    filer.Field("OnKeyUp", OnKeyUp);
    filer.Field("OnKeyPress", OnKeyPress);
    filer.Field("OnMouseWheel", OnMouseWheel);
}
