#pragma once

// The popup menu that draws itself, with its items and its theme.

#include "controls/popup/QuickMenuItem.h"
#include "controls/popup/QuickMenuProp.h"
#include "controls/popup/QuickPopupMenu.h"
