#include "controls/panels/ScreenArea.h"

#include "toolkit/Screen.h"

namespace {

RECT SystemWorkArea() {
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

MONITORINFO InfoOf(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoA(monitor, &info))
        info.rcMonitor = info.rcWork = SystemWorkArea();
    return info;
}

MONITORINFO InfoAt(TPoint at) {
    return InfoOf(MonitorFromPoint(ToWin32(at), MONITOR_DEFAULTTONEAREST));
}

} // namespace

TRect ScreenArea() {
    return ReachableArea(DesktopRect());
}

TRect MonitorWorkArea(TPoint at) {
    return FromWin32(InfoAt(at).rcWork);
}

TRect MonitorArea(TPoint at) {
    return FromWin32(InfoAt(at).rcMonitor);
}

TRect MaximizedArea(HWND window) {
    const RECT monitor = InfoOf(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)).rcMonitor;
    const RECT work = SystemWorkArea();
    RECT shared;
    return FromWin32(IntersectRect(&shared, &monitor, &work) ? shared : monitor);
}
