/*
 * Copies a window's client area from the screen into a GDI+ bitmap and saves that as PNG. GDI+ is
 * started and shut down within each call. As the screen is the source, anything that covers the
 * window ends up in the picture too.
 */
#include "host/Screenshot.h"

#include "runtime/Exceptions.h"
#include "runtime/ScopeExit.h"

#include <objidl.h>

#include <gdiplus.h>

namespace {

constexpr CLSID PngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

std::wstring Widen(const std::string& text) {
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), text.size(), wide.data(), wide.size()));
    return wide;
}

void CopyFromScreen(Gdiplus::Bitmap& bitmap, POINT corner) {
    Gdiplus::Graphics graphics(&bitmap);
    HDC screen = GetDC(nullptr);
    HDC target = graphics.GetHDC();
    BitBlt(target, 0, 0, bitmap.GetWidth(), bitmap.GetHeight(), screen, corner.x, corner.y, SRCCOPY);
    graphics.ReleaseHDC(target);
    ReleaseDC(nullptr, screen);
}

} // namespace

void SaveScreenshot(HWND window, const std::string& fileName) {
    // Carries out pending painting first, since only what has reached the screen gets copied.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT client;
    GetClientRect(window, &client);
    POINT corner{};
    ClientToScreen(window, &corner);

    const Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    // Declared before bitmap and so run after its destructor: GDI+ objects must be gone before
    // GdiplusShutdown.
    const TScopeExit shutDown([token] { Gdiplus::GdiplusShutdown(token); });

    // A client rectangle starts at 0, 0, so right and bottom are its width and height.
    Gdiplus::Bitmap bitmap(client.right, client.bottom, PixelFormat24bppRGB);
    CopyFromScreen(bitmap, corner);
    if (bitmap.Save(Widen(fileName).c_str(), &PngEncoder, nullptr) != Gdiplus::Ok)
        throw EException("Cannot write the file \"" + fileName + "\"");
}
