#pragma once

#include "toolkit/Win32.h"

/// The hidden window that turns a posted WM_COMMAND into a menu item's click and WM_TIMER into a `TTimer`'s event.
/// It is made on demand.
HWND UtilityWindow();

void DestroyUtilityWindow();
