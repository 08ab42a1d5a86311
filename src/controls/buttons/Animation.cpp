/*
 * Drives all animations from one shared timer, which `AddAnimation` makes on first use and
 * `DoneAnimation` frees. The interval is kept outside the timer, so it can be set before there is
 * one and carries over to the next.
 */
#include "controls/buttons/Animation.h"

#include "runtime/ProcessWide.h"

namespace {

constinit TProcessWide<TQuickSharedTimer> animationTimer;
constinit int animationInterval = 24;

} // namespace

void AddAnimation(TEvent<> step) {
    TQuickSharedTimer& timer = animationTimer.Get();
    timer.NoOverflow = true;
    timer.SetInterval(animationInterval);
    // Registered first, so that a step which finishes at once finds itself there to remove.
    timer.AddClient(step);
    step();
}

void RemoveAnimation(const void* object) {
    // Peeking keeps a removal from making a timer just to take nothing off it.
    if (TQuickSharedTimer* timer = AnimationTimer())
        timer->RemoveClient(object);
}

TQuickSharedTimer* AnimationTimer() {
    return animationTimer.Peek();
}

int AnimationInterval() {
    return animationInterval;
}

void SetAnimationInterval(int milliseconds) {
    animationInterval = milliseconds;
    if (TQuickSharedTimer* timer = AnimationTimer())
        timer->SetInterval(milliseconds);
}

void DoneAnimation() {
    animationTimer.Reset();
}
