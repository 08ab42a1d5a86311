#pragma once

// One repeating call for the whole process, for whatever repeats while a mouse button is held. Window thread only.

#include "controls/timers/QuickTimer.h"

/// Made on first use. A handler sets its interval to make the repeats quicker than the first call.
TQuickTimer& DelayedCallTimer();

/// Replaces the running call, if any. With an unchanged interval, its period goes on.
void StartDelayedCall(int interval, TNotifyEvent handler);

void StopDelayedCall();

/// Stops the call if it runs the same method as `handler`, on whichever object.
void CancelDelayedCall(TNotifyEvent handler);

/// Frees the timer; part of `DoneQuickTimers`.
void DoneDelayedCall();
