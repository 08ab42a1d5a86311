#pragma once

// The one timer behind every fade and glide of the process. It runs only while something is animating.
// All of this belongs to the window thread.

#include "controls/QuickTimers.h"

/// Calls `step` once now, and then on every tick until its object is removed, which `step` may do itself.
/// A step that is already being called is not added again.
void AddAnimation(TEvent<> step);
void RemoveAnimation(const void* object);

/// Null until the first animation.
TQuickSharedTimer* AnimationTimer();

/// The period in milliseconds, 24 at first.
int AnimationInterval();
void SetAnimationInterval(int milliseconds);

/// Frees the timer. The next animation makes it again.
void DoneAnimation();
