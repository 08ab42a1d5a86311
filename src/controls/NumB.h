#pragma once

// The number bar: scroll bar and slider in one.

#include "controls/numbar/Knob.h"
#include "controls/numbar/NumBar.h"
#include "controls/numbar/NumBarButton.h"
