#pragma once

// The plain controls, and what those that are dragged have in common.

#include "controls/common/DragPointer.h"
