#pragma once

// The wallpaper panel and the borderless form.

#include "controls/panels/CustomWPForm.h"
#include "controls/panels/WPControl.h"
