#pragma once

#include "toolkit/Win32.h"

/// The hidden window that turns a posted WM_COMMAND into a menu item's click and WM_TIMER into a `TTimer`'s event,
/// and frees a released form that has no window of its own (see `TForm::Release`).
/// It is made on demand.
HWND UtilityWindow();

/// Gives the hidden window the mouse's capture until a button's release, which it drops: the release of a click that
/// has been dealt with reaches no other window.
void CaptureUntilRelease();

void DestroyUtilityWindow();
