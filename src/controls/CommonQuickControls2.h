#pragma once

// The value controls: their model, the cell selector and the knobs.

#include "controls/selectors/CustomSelector.h"
#include "controls/selectors/CustomWheel.h"
#include "controls/selectors/LineWheel.h"
#include "controls/selectors/Selector.h"
