#pragma once

#include "toolkit/Win32.h"

/// For its lifetime, closes the open menu on two things that never pass through the menu's loop: the application
/// gaining or losing the foreground, and a press on a window frame that someone else's loop takes.
/// The hooks belong to the calling thread, and may be destroyed from inside themselves.
class TMenuHooks {
public:
    TMenuHooks();

private:
    TUniqueHook sentMessages_;
    TUniqueHook mouse_;
};

/// Whether the message is a button's press outside a window's client area.
constexpr bool IsFramePress(UINT message) {
    return message == WM_NCLBUTTONDOWN || message == WM_NCRBUTTONDOWN || message == WM_NCMBUTTONDOWN;
}
