#pragma once

// Multimedia timers whose ticks are handled on the window thread.

#include "controls/timers/QuickSharedTimer.h"
#include "controls/timers/QuickTimer.h"

/// Disables every timer and destroys their hidden window, which the next start makes again. Call it on the window
/// thread when the last user of the controls goes; a timer's handler may do so.
void ReleaseTimerWindow();

/// Frees the delayed call and releases the window, at unload. It needs no start-up to match.
void DoneQuickTimers();
