#include "toolkit/UtilityWindow.h"

#include "toolkit/Callback.h"
#include "toolkit/Form.h"
#include "toolkit/MenuItem.h"
#include "toolkit/Module.h"
#include "toolkit/Timer.h"

namespace {

constexpr const char* ClassName = "TUtilityWindow";

HWND utilityWindow = nullptr;

void ClickMenuItem(WPARAM command) {
    if (TMenuItem* item = TMenuItem::FindByCommand(LOWORD(command)))
        item->Click();
}

bool IsButtonRelease(UINT message) {
    return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
}

LRESULT CALLBACK UtilityWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && lParam == 0)
        RunCallback([&] { ClickMenuItem(wParam); });
    else if (message == WM_TIMER)
        RunCallback([&] { TTimer::Dispatch(wParam); });
    else if (message == CM_RELEASE)
        RunCallback([&] { TForm::DeliverRelease(reinterpret_cast<TForm*>(lParam)); });
    else if (IsButtonRelease(message) && GetCapture() == window)
        ReleaseCapture();
    else if (message != WM_CLOSE)
        return DefWindowProcA(window, message, wParam, lParam);
    return 0;
}

} // namespace

HWND UtilityWindow() {
    if (!IsWindow(utilityWindow)) {
        RegisterWindowClass(ClassName, UtilityWindowProc);
        utilityWindow = CreateWindowExA(WS_EX_TOOLWINDOW, ClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                        ModuleInstance(), nullptr);
    }
    if (!utilityWindow)
        throw EOutOfResources("Cannot make the utility window");
    return utilityWindow;
}

void CaptureUntilRelease() {
    SetCapture(UtilityWindow());
}

void DestroyUtilityWindow() {
    if (utilityWindow)
        DestroyWindow(utilityWindow);
    utilityWindow = nullptr;
}
