#pragma once

// The user's settings, and the delayed call.

#include "controls/timers/DelayedCall.h"
#include "toolkit/Registry.h"

/// The control library's reader of settings, which adds nothing to the toolkit's.
class TQuickRegIniFile : public TRegIniFile {};
