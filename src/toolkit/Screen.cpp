#include "toolkit/Screen.h"

#include "runtime/ProcessWide.h"

namespace {

constinit TProcessWide<TScreen> screen;

} // namespace

HCURSOR TScreen::CursorHandle(TCursor slot) const {
    const auto own = cursors_.find(slot);
    return own != cursors_.end() ? own->second : LoadCursorA(nullptr, slot == crHandPoint ? IDC_HAND : IDC_ARROW);
}

void TScreen::SetCursor(TCursor slot) {
    cursor_ = slot;
    if (slot != crDefault)
        ::SetCursor(CursorHandle(slot));
}

TRect DesktopRect() {
    const TArea desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                        GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    return desktop.Rect();
}

TScreen& Screen() {
    return screen.Get();
}

void DoneScreen() {
    screen.Reset();
}
