/*
 * Drives and inspects real windows through the Windows API. The input functions only queue events
 * with `SendInput`, so a test must pump messages afterwards before it looks at the effect, best
 * with `PumpUntil`, which also waits for effects that come late. The remaining functions read the
 * screen or count windows and GDI objects, so that tests can compare counts before and after.
 */
#include "harness/Desktop.h"

#include <string_view>

namespace {

constexpr DWORD PatienceMs = 30'000;
constexpr DWORD PollMs = 5;

void SendKeyboard(WORD key, WORD scan, DWORD flags) {
    INPUT input{.type = INPUT_KEYBOARD, .ki = {key, scan, flags, 0, 0}};
    SendInput(1, &input, sizeof input);
}

struct TWindowCount {
    const char* ClassName;
    int Count = 0;
};

BOOL CALLBACK CountWindow(HWND window, LPARAM context) {
    auto& count = *reinterpret_cast<TWindowCount*>(context);
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    // Without a class name every window counts. The buffer holds 63 characters, so a longer class
    // name would be cut and not match.
    count.Count += !count.ClassName || std::string_view(name) == count.ClassName;
    return TRUE;
}

BOOL CALLBACK CountWindowAndChildren(HWND window, LPARAM context) {
    // This already visits descendants at every depth, so the callback for children must not
    // enumerate again or grandchildren would count twice.
    EnumChildWindows(window, CountWindow, context);
    return CountWindow(window, context);
}

} // namespace

void PumpMessages() {
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

bool PumpUntil(const std::function<bool()>& condition) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        // Unsigned subtraction keeps the elapsed time right even when the tick count wraps around
        // to zero.
        if (GetTickCount() - start > PatienceMs)
            return false;
        // One message at a time, since a running timer may never let the queue run empty.
        if (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        } else {
            // Sleeps until input arrives, but for 5 ms at most, so that a condition that changes
            // without a message is noticed too.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, PollMs, QS_ALLINPUT);
        }
    }
    return true;
}

void MovePointer(TPoint screenPoint) {
    SetCursorPos(screenPoint.X, screenPoint.Y);
}

void SendMouse(DWORD flags, int data) {
    // The cast keeps the bits of a negative wheel delta, which Windows reads as signed again.
    INPUT input{.type = INPUT_MOUSE, .mi = {0, 0, static_cast<DWORD>(data), flags, 0, 0}};
    SendInput(1, &input, sizeof input);
}

void SendKey(WORD key, bool down) {
    SendKeyboard(key, static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC)), down ? 0 : KEYEVENTF_KEYUP);
}

void PressKey(WORD key) {
    SendKey(key, true);
    SendKey(key, false);
}

void TypeText(const std::string& text) {
    // Going through `unsigned char` keeps bytes above 0x7F from being sign-extended: 0xE9 is sent
    // as U+00E9, not as 0xFFE9.
    for (const unsigned char character : text) {
        SendKeyboard(0, character, KEYEVENTF_UNICODE);
        SendKeyboard(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
    }
}

TPoint ScreenPoint(HWND window, TPoint clientPoint) {
    POINT point{clientPoint.X, clientPoint.Y};
    ClientToScreen(window, &point);
    return {point.x, point.y};
}

TColor PixelAt(HWND window, TPoint clientPoint) {
    HDC dc = GetDC(window);
    const TColor color = GetPixel(dc, clientPoint.X, clientPoint.Y);
    ReleaseDC(window, dc);
    return color;
}

int CountGdiObjects() {
    int count = 0;
    // Tries each 16-bit value as a handle; `GetObjectType` returns 0 for those that name no
    // object.
    for (UINT_PTR handle = 1; handle <= 0xFFFF; ++handle)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    return count;
}

int CountWindows(const char* className) {
    TWindowCount count{className};
    // Enumerates the thread's windows other than children, which is why the callback descends into
    // each.
    EnumThreadWindows(GetCurrentThreadId(), CountWindowAndChildren, reinterpret_cast<LPARAM>(&count));
    return count.Count;
}
