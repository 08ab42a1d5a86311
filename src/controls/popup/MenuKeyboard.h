#pragma once

#include "toolkit/Win32.h"

class TQuickPopupMenu;

/// Lets a keyboard message act on the top window of an open menu: the arrows, Enter, Escape and accelerators.
/// Releasing Alt closes the menu.
void HandleKeyMessage(TQuickPopupMenu& menu, const MSG& message);
