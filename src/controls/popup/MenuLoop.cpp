#include "controls/popup/MenuLoop.h"

#include "controls/popup/MenuHooks.h"
#include "controls/popup/MenuKeyboard.h"
#include "controls/popup/QuickPopupMenuWindow.h"
#include "runtime/ScopeExit.h"
#include "support/AllTools.h"
#include "toolkit/Application.h"
#include "toolkit/UtilityWindow.h"

namespace {

/// Windows posts this for the F1 key, and makes WM_HELP of it when it is dispatched.
constexpr UINT WM_KEYF1 = 0x4D;

void Dispatch(const MSG& message) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

bool IsRelease(UINT message) {
    return message == WM_LBUTTONUP || message == WM_RBUTTONUP;
}

bool IsDoubleClick(UINT message) {
    return message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK;
}

bool IsPress(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || IsDoubleClick(message);
}

int NearestHelpContext(const TQuickPopupMenu& menu) {
    const TQuickPopupMenuWindow& top = *menu.TopWindow();
    if (top.Selected() && top.Selected()->HelpContext != 0)
        return top.Selected()->HelpContext;
    for (const TMenuItem* item = top.ParentItem; item; item = item->Parent())
        if (item->HelpContext != 0)
            return item->HelpContext;
    return menu.HelpContext;
}

} // namespace

TMenuLoop::TMenuLoop(TQuickPopupMenu& menu) : menu_(&menu) {
    CheckButtonState();
}

void TMenuLoop::CheckButtonState() {
    const TQuickPopupMenuWindow& root = *menu_->RootWindow();
    const int rim = 2 * root.Prop.FrameWidth;
    TRect interior = root.BoundsRect();
    InflateRectBy(interior, -rim, -rim);
    const TShiftState held = KeyboardShiftState();
    ignoreButtonUp_ = held.Contains(ssRight) || (held.Contains(ssLeft) && interior.Contains(CursorPos()));
}

void TMenuLoop::RunMessageLoop() {
    HideCaret(nullptr);
    const TScopeExit showCaret([] { ShowCaret(nullptr); });
    while (MenuOpen()) {
        if (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            HandleMessage(message);
        else if (MenuOpen())
            MenuIdle();
    }
}

void TMenuLoop::MenuIdle() {
    // Unlike WaitMessage this also returns for a sent message, which may close the menu.
    if (Application().Idle(menu_) && MenuOpen())
        MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_ALLINPUT);
}

void TMenuLoop::HandleMessage(const MSG& message) {
    const UINT number = message.message;
    if (MenuOpen() && (number == WM_QUIT || number == WM_CLOSE || IsFramePress(number)))
        menu_->CloseWindow(nullptr);

    // A hook or a sent message, too, may have closed the menu while this one was being fetched.
    if (number == WM_QUIT)
        PostQuitMessage(static_cast<int>(message.wParam));
    else if (!MenuOpen() || !Intercept(message))
        Dispatch(message);
}

bool TMenuLoop::Intercept(const MSG& message) {
    const int number = static_cast<int>(message.message);
    if (number == WM_KEYF1)
        RequestHelp();
    else if (InRange(number, WM_KEYFIRST, WM_UNICHAR))
        HandleKeyMessage(*menu_, message);
    else if (InRange(number, WM_MOUSEFIRST, WM_MOUSEWHEEL) && !BelongsToScrollBar(message))
        HandleMouseMessage(message);
    else
        return number == WM_CONTEXTMENU;
    return true;
}

void TMenuLoop::RequestHelp() const {
    const int context = NearestHelpContext(*menu_);
    if (context != 0 && KeyboardShiftState().Empty())
        Application().HelpContext(context);
}

bool TMenuLoop::BelongsToScrollBar(const MSG& message) const {
    HWND parent = GetParent(message.hwnd);
    return parent && std::ranges::any_of(menu_->Windows(),
                                         [=](const auto& window) { return window->ExistingHandle() == parent; });
}

void TMenuLoop::HandleMouseMessage(const MSG& message) {
    if (IsRelease(message.message)) {
        ReleaseCapture();
        if (std::exchange(ignoreButtonUp_, false) || !MenuOpen())
            return;
    }

    if (message.message == WM_MOUSEWHEEL) {
        if (menu_->Options().Contains(poScrollOnMouseWheel))
            menu_->TopWindow()->ScrollBy(-GET_WHEEL_DELTA_WPARAM(message.wParam));
    } else if (TQuickPopupMenuWindow* window = menu_->WindowAtPoint(FromWin32(message.pt))) {
        MouseInside(message, *window);
    } else {
        MouseOutside(message);
    }
}

void TMenuLoop::MouseInside(const MSG& message, TQuickPopupMenuWindow& window) {
    const UINT number = message.message;
    const TPoint at = window.ScreenToClient(FromWin32(message.pt));
    if (number == WM_MOUSEMOVE) {
        Hover(window, at);
    } else if (IsDoubleClick(number)) {
        // Its release chooses nothing more, and must not land on whatever lies under the menu once that has closed.
        ignoreButtonUp_ = true;
        if (KeyboardShiftState().Contains(number == WM_LBUTTONDBLCLK ? ssLeft : ssRight))
            CaptureUntilRelease();
        if (TMenuItem* item = window.ItemAtPoint(at))
            menu_->ActivateItem(*item, TQuickPopupMenu::DoubleClick);
    } else if (IsPress(number)) {
        pressedInside_ = true;
    } else if (IsRelease(number)) {
        if (TMenuItem* item = window.ItemAtPoint(at))
            menu_->ActivateItem(*item);
    } else if (number == WM_MBUTTONUP) {
        menu_->StopSubmenuTimer();
        menu_->CloseWindow(&window);
    }
}

void TMenuLoop::MouseOutside(const MSG& message) {
    const UINT number = message.message;
    if (IsPress(number) || (IsRelease(number) && pressedInside_) || number == WM_MBUTTONUP) {
        menu_->CloseWindow(nullptr);
        // The click was meant for the window under the pointer. One inside the menu is used up and never passed on.
        PostMessageA(message.hwnd, number, message.wParam, message.lParam);
    }
}

void TMenuLoop::Hover(TQuickPopupMenuWindow& window, TPoint at) {
    const TWeak hovered(&window);
    const TWeak item = window.ItemAtPoint(at);
    const auto usable = [&] { return MenuOpen() && hovered && item; };

    menu_->SetHoverWindow(window);
    if (!usable() || item == window.Selected())
        return;
    window.SelectItem(item);
    if (!usable())
        return;
    const bool leavesSubmenu = window.OpenItem && window.OpenItem != item;
    if (item->Count() > 0 || leavesSubmenu || menu_->PendingItem())
        menu_->ScheduleSubmenu(*item);
}
