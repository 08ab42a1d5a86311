#include "controls/buttons/Animation.h"

#include "runtime/ProcessWide.h"

namespace {

constinit TProcessWide<TQuickSharedTimer> SharedTimer;
constinit int Period = 24;

} // namespace

void AddAnimation(TEvent<> step) {
    TQuickSharedTimer& timer = SharedTimer.Get();
    timer.NoOverflow = true;
    timer.SetInterval(Period);
    // Registered first, so that a step which finishes at once finds itself there to remove.
    timer.AddClient(step);
    step();
}

void RemoveAnimation(const void* object) {
    if (TQuickSharedTimer* timer = AnimationTimer())
        timer->RemoveClient(object);
}

TQuickSharedTimer* AnimationTimer() {
    return SharedTimer.Peek();
}

int AnimationInterval() {
    return Period;
}

void SetAnimationInterval(int milliseconds) {
    Period = milliseconds;
    if (TQuickSharedTimer* timer = AnimationTimer())
        timer->SetInterval(milliseconds);
}

void DoneAnimation() {
    SharedTimer.Reset();
}
