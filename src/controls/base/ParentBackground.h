#pragma once

#include "toolkit/Control.h"

/// Paints the parent's own look, without its children, on a device context that has the control's coordinates.
/// Does nothing for a control without a parent. The parent's paint event may destroy the control.
void PaintParentBackground(const TControl& control, HDC dc);
