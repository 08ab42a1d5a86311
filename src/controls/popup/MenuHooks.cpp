#include "controls/popup/MenuHooks.h"

#include "controls/popup/QuickPopupMenu.h"
#include "toolkit/Callback.h"

namespace {

LRESULT CALLBACK CallWndProcHook(int code, WPARAM wParam, LPARAM lParam) noexcept {
    if (code == HC_ACTION && reinterpret_cast<const CWPSTRUCT*>(lParam)->message == WM_ACTIVATEAPP)
        RunCallback(CloseCurrentMenu);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK MouseHook(int code, WPARAM wParam, LPARAM lParam) noexcept {
    if (code == HC_ACTION && IsFramePress(wParam))
        RunCallback(CloseCurrentMenu);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

TMenuHooks::TMenuHooks()
    : sentMessages_(SetWindowsHookExA(WH_CALLWNDPROC, CallWndProcHook, nullptr, GetCurrentThreadId())),
      mouse_(SetWindowsHookExA(WH_MOUSE, MouseHook, nullptr, GetCurrentThreadId())) {}
