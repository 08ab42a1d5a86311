/*
 * Shows a plug-in's editor above two status rows and drives the host's idle time. SetOutput merely
 * stores a number, from any thread; the timer that Show starts makes Poll compare it with the
 * shown one, repaint on a change and call the host's Idle. Window messages reach the object
 * through a pointer kept in the window itself.
 */
#include "host/HostWindow.h"

#include "runtime/Exceptions.h"

#include <cstdio>

namespace {

constexpr const char* ClassName = "TVelkinHostWindow";
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr UINT_PTR IdleTimer = 1;
constexpr UINT IdlePeriodMs = 20;

constexpr int Margin = 8;
constexpr int RowHeight = 18;
constexpr int OutputRow = 0;
constexpr int HintRow = 1;
constexpr int RowCount = 2;

constexpr COLORREF BackColor = RGB(0x1B, 0x1E, 0x26);
constexpr COLORREF OutputColor = RGB(0xFF, 0xDF, 0xAE);
constexpr COLORREF HintColor = RGB(0xA7, 0xB0, 0xB6);

/// Fills the row and writes on it in one step, so that it does not flicker.
void PaintRow(HDC dc, const RECT& row, const std::string& text, COLORREF color) {
    SetTextColor(dc, color);
    ExtTextOutA(dc, row.left + Margin, row.top, ETO_OPAQUE | ETO_CLIPPED, &row, text.data(), text.size(), nullptr);
    // Takes the row out of the clipping region, so that later fills in the same paint leave it
    // alone.
    ExcludeClipRect(dc, row.left, row.top, row.right, row.bottom);
}

} // namespace

// "^^50%^^aVolume" splits at the caret after "50%"; the rest, "^aVolume", loses its icon and the
// result is "Volume (50%)". A single caret at the very end stays.
std::string PlainHint(std::string_view hint) {
    // "^^Detail^Text" has a column of detail, and a caret with a letter stands for an icon.
    if (const auto end = hint.find('^', 2); hint.starts_with("^^") && end != hint.npos)
        return PlainHint(hint.substr(end + 1)) + " (" + std::string(hint.substr(2, end - 2)) + ")";
    while (hint.size() >= 2 && hint.front() == '^')
        hint.remove_prefix(2);
    return std::string(hint);
}

std::string OutputText(int value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f (%d)", static_cast<double>(value) / FullScale, value);
    return text;
}

THostWindow::THostWindow(THost& host) : host_(host) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = ClassName;
    RegisterClassA(&windowClass);

    handle_ = CreateWindowA(ClassName, "", Style, 0, 0, 0, 0, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!handle_)
        throw EOutOfResources("Cannot open a window");
    // Messages sent during creation arrive before this and get the default treatment.
    SetWindowLongPtrA(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    host_.MainWindow = handle_;
}

THostWindow::~THostWindow() {
    // Cleared first, so that the host does not offer a window that is being destroyed.
    host_.MainWindow = nullptr;
    DestroyWindow(handle_);
}

void THostWindow::Show(const TPlugInstance& instance) {
    // The editor must open first, since its size decides the window's.
    instance.ShowEditor(handle_);
    RECT frame{};
    GetClientRect(instance.Plug().EditorHandle, &frame);
    editorSize_ = {frame.right, frame.bottom};

    // StatusRow relies on editorSize_, set just above. An editor 400 high gives a client height of
    // 400 + 8 + 2 * 18 + 4 = 448.
    frame.bottom = StatusRow(RowCount).top + Margin / 2;
    AdjustWindowRect(&frame, Style, FALSE);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    SetWindowTextA(handle_, instance.Plug().Info->LongName);
    SetWindowPos(handle_, HWND_TOP, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 3, width, height, SWP_SHOWWINDOW);
    SetForegroundWindow(handle_);
    // Showing again replaces the timer of the same number instead of adding a second.
    SetTimer(handle_, IdleTimer, IdlePeriodMs, nullptr);
}

void THostWindow::SetHint(std::string_view hint) {
    hint_ = PlainHint(hint);
    // No erasing is needed, because Paint covers the whole client area.
    InvalidateRect(handle_, nullptr, FALSE);
}

RECT THostWindow::StatusRow(int row) const {
    const int top = editorSize_.cy + Margin + row * RowHeight;
    return {0, top, editorSize_.cx, top + RowHeight};
}

void THostWindow::Poll() {
    // Read once, so the value compared is the value shown even if another thread changes it
    // meanwhile.
    if (const int output = output_; output != shownOutput_) {
        shownOutput_ = output;
        InvalidateRect(handle_, nullptr, FALSE);
    }
    host_.Idle();
}

void THostWindow::Paint(HDC dc) const {
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkColor(dc, BackColor);
    PaintRow(dc, StatusRow(OutputRow), "Output  " + OutputText(shownOutput_), OutputColor);
    PaintRow(dc, StatusRow(HintRow), hint_, HintColor);
    // Painted last: both rows are already clipped out, so this fills just what is left around
    // them.
    RECT rest;
    GetClientRect(handle_, &rest);
    PaintRow(dc, rest, "", BackColor);
}

LRESULT CALLBACK THostWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<THostWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // Without an object the switch falls to the default case, which still passes on the real
    // message.
    switch (self ? message : WM_NULL) {
    case WM_TIMER: self->Poll(); return 0;
    // The window stays until the destructor; the default handling would destroy it here.
    case WM_CLOSE: PostQuitMessage(0); return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        self->Paint(BeginPaint(window, &paint));
        EndPaint(window, &paint);
        return 0;
    }
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}
