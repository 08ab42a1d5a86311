/*
 * Plays a user against the loaded library: each action sends mouse or key input, then pumps
 * messages so that the library has handled it before the test goes on. Results are read back from
 * the screen. `Open` must come before points are used, because it sets the panel from which they
 * are converted to screen positions.
 */
#include "harness/LibraryTest.h"

#include <algorithm>

namespace {

// Windows calls this before it creates a window on the test's thread, and a nonzero result cancels
// the creation. The class is compared by its atom, so other dialogs of the standard class are
// refused too.
LRESULT CALLBACK RefuseMessageBox(int code, WPARAM wParam, LPARAM lParam) {
    if (code != HCBT_CREATEWND || GetClassWord(reinterpret_cast<HWND>(wParam), GCW_ATOM) != LOWORD(WC_DIALOG))
        return CallNextHookEx(nullptr, code, wParam, lParam);
    ADD_FAILURE() << "The library opens a message box";
    return TRUE;
}

} // namespace

TLibraryTest::TLibraryTest()
    : messageBoxHook_(SetWindowsHookExA(WH_CBT, RefuseMessageBox, nullptr, GetCurrentThreadId())) {
    Load();
}

TLibraryTest::~TLibraryTest() {
    InsideCall = nullptr;
    // The hook is still in place here, so a message box during unloading fails the test as well.
    Unload();
    UnhookWindowsHookEx(messageBoxHook_);
}

void TLibraryTest::Load() {
    Library.emplace(DistFile("VelkinPlug.dll"));
    Heap.emplace(GetModuleHandleA("VelkinPlug.dll"));
    Instance.emplace(Host, Library->Factory());
}

void TLibraryTest::Unload() {
    // Destroying the instance runs code of the library, so this comes first. `Heap` stays, so that
    // a test can still read what was left in use.
    Instance.reset();
    Library.reset();
}

void TLibraryTest::Open(const TPlugInstance& instance) {
    Window.Show(instance);
    panel_ = instance.Plug().EditorHandle;
    PumpMessages();
}

void TLibraryTest::PointAt(TPoint at) {
    MovePointer(ScreenPoint(panel_, at));
    PumpMessages();
}

void TLibraryTest::Click(TPoint at) {
    PointAt(at);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    PumpMessages();
    Release();
}

void TLibraryTest::DragUp(int knob, int pixels) {
    PointAt(KnobAt.at(knob));
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    PumpMessages();
    POINT pointer;
    GetCursorPos(&pointer);
    // Screen rows count downwards, so moving up subtracts: from row 300, 32 pixels lead to row
    // 268.
    MovePointer({pointer.x, pointer.y - pixels});
    PumpMessages();
}

void TLibraryTest::Release() {
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpMessages();
}

void TLibraryTest::Type(TPoint field, const std::string& text) {
    Click(field);
    SendKey(VK_CONTROL, true);
    Press('A');
    SendKey(VK_CONTROL, false);
    TypeText(text);
    PumpMessages();
}

void TLibraryTest::Press(WORD key) {
    PressKey(key);
    PumpMessages();
}

bool TLibraryTest::HasKeyboard(TPoint field) const {
    const TPoint at = ScreenPoint(panel_, field);
    return GetFocus() && GetFocus() == WindowFromPoint({at.X, at.Y});
}

void TLibraryTest::UseMenu(int knob, std::function<void()> whileOpen) {
    // The menu's loop dispatches timer messages, which is how a host gets to run inside it.
    static std::function<void()> poll;
    // The timer's callback can capture nothing, hence the static. `whileOpen` is emptied before it
    // is called, so a timer message that arrives during the call does not start it again, and its
    // being empty ends the wait below.
    poll = [&] {
        if (whileOpen && MenuIsOpen())
            std::exchange(whileOpen, nullptr)();
    };
    const UINT_PTR timer =
        SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR, DWORD) CALLBACK { poll(); });
    PointAt(KnobAt.at(knob));
    SendMouse(MOUSEEVENTF_RIGHTDOWN);
    SendMouse(MOUSEEVENTF_RIGHTUP);
    EXPECT_TRUE(PumpUntil([&] { return !whileOpen; })) << "The menu did not open";
    KillTimer(nullptr, timer);
    PumpMessages();
}

std::vector<TColor> TLibraryTest::Picture(const TRect& rect) const {
    PumpMessages();
    std::vector<TColor> pixels;
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, rect.Width(), rect.Height());
    SelectObject(copy, bitmap);
    const TPoint corner = ScreenPoint(panel_, rect.TopLeft());
    BitBlt(copy, 0, 0, rect.Width(), rect.Height(), screen, corner.X, corner.Y, SRCCOPY);
    for (int y = 0; y < rect.Height(); ++y) {
        for (int x = 0; x < rect.Width(); ++x)
            pixels.push_back(GetPixel(copy, x, y));
    }
    // A bitmap cannot be deleted while a device context has it selected, so the context goes
    // first.
    DeleteDC(copy);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
    return pixels;
}

bool TLibraryTest::ErrorLineIsRed() const {
    // Letters may be smoothed, but only orange ones get as much green as this.
    const std::vector<TColor> pixels = Picture(ErrorLineRect);
    return std::ranges::any_of(pixels, [](TColor color) { return GetRValue(color) > 0x80; }) &&
           std::ranges::none_of(pixels, [](TColor color) { return GetGValue(color) > 0x40; });
}

bool LibraryIsLoaded() {
    return GetModuleHandleA("VelkinPlug.dll") != nullptr;
}

bool MenuIsOpen() {
    return IsWindowVisible(FindWindowA("TQuickPopupMenuWindow", nullptr));
}
