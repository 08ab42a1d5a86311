/*
 * Turns Win32 mouse and keyboard state into the toolkit's own types. Both shift-state functions
 * share one conversion, from the MK_ bits of a mouse message.
 */
#include "toolkit/Input.h"

#include "toolkit/Screen.h"

namespace {

bool IsDown(int key) {
    // The high bit of the result means down, which makes the SHORT negative.
    return GetKeyState(key) < 0;
}

} // namespace

std::optional<TButtonAction> ButtonActionOf(UINT message) {
    // The nine messages come in threes (press, release, double click) for the left, right and middle button.
    static_assert(WM_MBUTTONDBLCLK - WM_LBUTTONDOWN == 8);
    if (message < WM_LBUTTONDOWN || message > WM_MBUTTONDBLCLK)
        return std::nullopt;
    // WM_RBUTTONDOWN has index 3, so 3 / 3 = 1 is mbRight and 3 % 3 = 0 is Press. The order of
    // both enums must stay as it is.
    const UINT index = message - WM_LBUTTONDOWN;
    return TButtonAction{static_cast<TMouseButton>(index / 3), static_cast<TButtonAction::TKind>(index % 3)};
}

TShiftState MouseShiftState(WPARAM keys) {
    TShiftState shift;
    shift.Put(ssShift, keys & MK_SHIFT);
    shift.Put(ssCtrl, keys & MK_CONTROL);
    shift.Put(ssLeft, keys & MK_LBUTTON);
    shift.Put(ssRight, keys & MK_RBUTTON);
    shift.Put(ssMiddle, keys & MK_MBUTTON);
    // Mouse messages carry no flag for Alt, so the key state is asked.
    shift.Put(ssAlt, IsDown(VK_MENU));
    return shift;
}

TShiftState KeyboardShiftState() {
    const auto flag = [](int key, WPARAM mask) { return IsDown(key) ? mask : 0; };
    return MouseShiftState(flag(VK_SHIFT, MK_SHIFT) | flag(VK_CONTROL, MK_CONTROL) | flag(VK_LBUTTON, MK_LBUTTON) |
                           flag(VK_RBUTTON, MK_RBUTTON) | flag(VK_MBUTTON, MK_MBUTTON));
}

bool ButtonIsDown(TMouseButton button) {
    // Indexed by `TMouseButton`, so the order must match that enum.
    constexpr int keys[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
    return IsDown(keys[button]);
}

TPoint CursorPos() {
    // Stays at (0, 0) if Windows cannot tell the position.
    POINT point{};
    GetCursorPos(&point);
    return FromWin32(point);
}

TRect CursorClipRect() {
    RECT rect{};
    if (GetClipCursor(&rect) && !IsRectEmpty(&rect))
        return FromWin32(rect);
    // Wine has no answer before its first window is open.
    return DesktopRect();
}
