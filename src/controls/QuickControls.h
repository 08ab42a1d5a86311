#pragma once

// The classes that every control of the library derives from.

#include "controls/base/ExtraQuickCustomControl.h"
#include "controls/base/OffScreenDC.h"
#include "controls/base/QuickCustomControl.h"
#include "controls/base/QuickGraphicControl.h"
#include "controls/base/QuickWinControl.h"
