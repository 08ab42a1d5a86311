#pragma once

// The monitors as they are now: a laptop may be docked or undocked while the library is loaded.

#include "toolkit/Win32.h"

/// `desktop` narrowed to where a form's top edge, and some of its width, must be for the user to get hold of it.
constexpr TRect ReachableArea(const TRect& desktop) {
    return {desktop.Left + 32, desktop.Top - 16, desktop.Right - 32, desktop.Bottom - 16};
}

/// The `ReachableArea` of all monitors together.
TRect ScreenArea();

/// Of the monitor that is nearest to a screen point.
TRect MonitorWorkArea(TPoint at);
/// The whole of the monitor that is nearest to a screen point.
TRect MonitorArea(TPoint at);

/// What a maximised top-level window covers.
TRect MaximizedArea(HWND window);
