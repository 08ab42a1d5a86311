#pragma once

#include "toolkit/Win32.h"

/// The hidden window that turns a posted WM_COMMAND into a menu item's click and WM_TIMER into a `TTimer`'s event,
/// and frees a released form whose own window has gone (see `TForm::Release`).
/// It is made on demand.
HWND UtilityWindow();

void DestroyUtilityWindow();
