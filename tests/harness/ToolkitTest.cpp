/*
 * Puts a form on the screen and sends mouse messages straight to its windows, so that the real
 * pointer plays no part. The application's handlers are reset when a test ends, so none of them
 * reaches into the next.
 */
#include "harness/ToolkitTest.h"

#include "toolkit/Application.h"
#include "toolkit/Toolkit.h"

namespace {

void FailTest(void*, TObject*, const std::exception& error) {
    ADD_FAILURE() << "An exception reached the application: " << error.what();
}

// The control need not have a window of its own: the point goes through screen coordinates to the
// window that hosts it.
TPoint InWindow(TControl& control, TPoint at) {
    return control.WindowControl()->ScreenToClient(control.ClientToScreen(at));
}

} // namespace

TToolkitTest::TToolkitTest() {
    Application().HostDrivesIdle = true;
    Application().OnException = {FailTest, nullptr};
    MovePointer({1000, 900});
    Form.BorderStyle = TBorderStyle::bsNone;
    Form.SetColor(clWhite);
    Form.SetBounds(100, 100, 400, 300);
    Form.SetVisible(true);
    SetForegroundWindow(Form.Handle());
    PumpMessages();
}

TToolkitTest::~TToolkitTest() {
    Application().OnHint = {};
    Application().OnIdle = {};
    Application().OnHelp = {};
    Application().OnException = {FailTest, nullptr};
    ReleaseToolkitWindows();
}

void TToolkitTest::Mouse(TControl& control, UINT message, TPoint at, WPARAM keys) {
    SendMessageA(control.WindowControl()->Handle(), message, keys, PackPoint(InWindow(control, at)));
}

void TToolkitTest::Click(TControl& control, TPoint at) {
    // The press may destroy the control, and then there is nothing to send the release to.
    const TWeak alive(&control);
    Mouse(control, WM_LBUTTONDOWN, at, MK_LBUTTON);
    if (alive)
        Mouse(control, WM_LBUTTONUP, at);
}

TColor TToolkitTest::Pixel(TControl& control, TPoint at) {
    return PixelAt(control.WindowControl()->Handle(), InWindow(control, at));
}
