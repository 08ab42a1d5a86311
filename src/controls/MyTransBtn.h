#pragma once

// The bitmap buttons, and the timer that animates them.

#include "controls/buttons/Animation.h"
#include "controls/buttons/QuickBtn.h"
