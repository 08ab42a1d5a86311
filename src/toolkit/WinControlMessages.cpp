// How a windowed control answers Windows. Each handler returns true if the message needs no further handling.

#include "toolkit/WinControl.h"

#include "toolkit/Capture.h"
#include "toolkit/DeviceContext.h"

#include <climits>

namespace {

bool IsToolkitMessage(UINT message) {
    return message >= CM_DIALOGCHAR && message <= CM_RELEASE;
}

/// What WM_CONTEXTMENU gives in place of a point when the keyboard has asked for the menu.
constexpr LPARAM FromKeyboard = -1;

} // namespace

void TWinControl::WndProc(TMessage& message) {
    if (IsToolkitMessage(message.Msg))
        return TControl::WndProc(message);
    const TWeak alive(this);
    if (HandleWindowMessage(message) || !alive || HandleInputMessage(message) || !alive)
        return;
    DefaultHandler(message);
}

bool TWinControl::HandleWindowMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT:
        if (!systemProcedure_) {
            PaintWithControls(*this, TPaintDC(handle_, message));
            return true;
        }
        break;
    case WM_ERASEBKGND:
        if (!systemProcedure_) {
            TWinControl::PaintWindow(reinterpret_cast<HDC>(message.WParam));
            message.Result = TRUE;
            return true;
        }
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        if (TWinControl* child = FindControl(reinterpret_cast<HWND>(message.LParam)))
            message.Result = reinterpret_cast<LRESULT>(child->ControlColors(reinterpret_cast<HDC>(message.WParam)));
        return message.Result != 0;
    case WM_WINDOWPOSCHANGED: FollowWindow(); break;
    case WM_SIZE: Realign(); break;
    case WM_DESTROY:
        WindowDestroying();
        TMouseCapture::CancelWithin(*this);
        break;
    }
    return false;
}

bool TWinControl::HandleInputMessage(TMessage& message) {
    // Mouse messages go on to Windows, which makes WM_CONTEXTMENU of a right release and has controls of its own.
    if (message.Msg == WM_MOUSEMOVE || ButtonActionOf(message.Msg)) {
        const bool drags = IsReleaseWithinDrag(message.Msg); // Asked first, since the release may end the drag.
        RouteMouse(message);
        if (drags)
            return true;
    }
    bool handled = false;
    switch (message.Msg) {
    case WM_MOUSEWHEEL:
        OnMouseWheel(this, MouseShiftState(message.WParam), GET_WHEEL_DELTA_WPARAM(message.WParam),
                     PointOf(message.LParam), handled);
        break;
    case WM_CANCELMODE: TMouseCapture::CancelMode(*this); break;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(message.LParam) != handle_)
            TMouseCapture::Lost(*this);
        break;
    case WM_CONTEXTMENU: return RouteContextMenu(message.LParam);
    case WM_SETCURSOR: return (message.Result = ChooseCursor(message));
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP: return HandleKey(message);
    case WM_CHAR:
    case WM_SYSCHAR: return HandleChar(message);
    case WM_SETFOCUS: OnEnter(this); break;
    case WM_KILLFOCUS: OnExit(this); break;
    }
    return handled;
}

void TWinControl::RouteMouse(TMessage& message) {
    const TPoint at = PointOf(message.LParam);
    TControl* target = handle_ && GetCapture() == handle_ ? GetCaptureControl() : ControlAtPos(at, false);
    if (target && target != this)
        target->Perform(message.Msg, message.WParam, PackPoint(at - target->BoundsRect().TopLeft()));
    else
        TControl::WndProc(message);
}

bool TWinControl::IsReleaseWithinDrag(UINT msg) const {
    const auto action = ButtonActionOf(msg);
    return action && action->Kind == TButtonAction::Release && !systemProcedure_ && handle_ && GetCapture() == handle_;
}

bool TWinControl::RouteContextMenu(LPARAM position) {
    if (position == FromKeyboard)
        return ShowContextMenu(ClientToScreen({}));
    const TPoint screenPoint = PointOf(position);
    TControl* child = ControlAtPos(ScreenToClient(screenPoint), false);
    return (child && child->ShowContextMenu(screenPoint)) || ShowContextMenu(screenPoint);
}

bool TWinControl::ChooseCursor(const TMessage& message) {
    if (reinterpret_cast<HWND>(message.WParam) != handle_ || LOWORD(message.LParam) != HTCLIENT)
        return false;
    const TControl* child = ControlAtPos(ScreenToClient(CursorPos()), false);
    for (const TCursor cursor : {Screen().Cursor(), child ? child->Cursor : crDefault, Cursor}) {
        if (cursor != crDefault) {
            SetCursor(Screen().CursorHandle(cursor));
            return true;
        }
    }
    return false;
}

bool TWinControl::HandleKey(TMessage& message) {
    if (ControlStyle.Contains(csNoStdEvents))
        return false;
    WORD key = LOWORD(message.WParam);
    if (message.Msg == WM_KEYDOWN || message.Msg == WM_SYSKEYDOWN)
        KeyDown(key, KeyboardShiftState());
    else
        KeyUp(key, KeyboardShiftState());
    message.WParam = key;
    return key == 0;
}

bool TWinControl::HandleChar(TMessage& message) {
    if (message.WParam > UCHAR_MAX)
        return false;
    char key = static_cast<char>(message.WParam);
    const TWeak alive(this);
    if (message.Msg == WM_SYSCHAR || !systemProcedure_) {
        TControl* root = this;
        while (root->Parent())
            root = root->Parent();
        if (root->CMDialogChar(key) || !alive)
            return true;
    }
    if (message.Msg == WM_SYSCHAR || ControlStyle.Contains(csNoStdEvents))
        return false;
    KeyPress(key);
    message.WParam = static_cast<unsigned char>(key);
    return key == 0;
}

bool TWinControl::CMDialogChar(char key) {
    for (TControl* control : controls_)
        if (control->Visible() && control->Enabled() && control->CMDialogChar(key))
            return true;
    return false;
}
