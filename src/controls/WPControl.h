#pragma once

// The wallpaper panel.

#include "controls/panels/WPControl.h"
