#pragma once

// The plain controls, and what those that are dragged have in common.

#include "controls/common/DragPointer.h"
#include "controls/common/NoClicksGraphicControl.h"
#include "controls/common/QuickBorderedControl.h"
#include "controls/common/QuickLabel.h"
#include "controls/common/QuickPaintBox.h"
