// How a button fades between two looks.

#include "controls/buttons/CustomQuickBtn.h"

#include "controls/buttons/Animation.h"
#include "support/AllTools.h"
#include "toolkit/WinControl.h"

#include <utility>

namespace {

/// At speed 0 a fade would keep the timer running for ever.
TFXSpeed ValidSpeed(TFXSpeed speed) {
    return std::clamp<TFXSpeed>(speed, 1, 256);
}

} // namespace

void TCustomQuickBtn::SetFXType(TFXType type) {
    if (std::exchange(fxType_, type) == type)
        return;
    // A blend is drawn by its level, so a button that is already down starts at the full one and
    // shows its down cell without a fade.
    if (down_)
        fxLevel_ = FXFullLevel;
    GlyphChanged();
}

void TCustomQuickBtn::SetFXAttack(TFXSpeed speed) {
    fxAttack_ = ValidSpeed(speed);
}

void TCustomQuickBtn::SetFXRelease(TFXSpeed speed) {
    fxRelease_ = ValidSpeed(speed);
}

void TCustomQuickBtn::SetDownNoFade(bool down) {
    if (Fading()) {
        SetDown(down);
        return;
    }
    const TWeak alive(this);
    const TFXType type = fxType_;
    // While the type is `FX_None`, `StartFX` returns at once, so the change of state cannot start
    // a fade.
    SetFXType(FX_None);
    if (alive)
        SetDown(down);
    if (alive) {
        // The level has to match the new state before the type comes back, or a blend would draw
        // the old look.
        JumpFX(down);
        SetFXType(type);
    }
}

void TCustomQuickBtn::StartFX(bool on) {
    if (fxType_ == FX_None)
        return;
    const TWinControl* parent = Parent();
    const bool animates =
        parent && ((Visible() && IsWindowVisible(parent->ExistingHandle())) || Options.Contains(tbHiddenAnim));
    if (animates) {
        fxRising_ = on;
        // The first step runs inside this call and paints, so the button may be gone when it
        // returns.
        AddAnimation(Bind<&TCustomQuickBtn::FXStep>(this));
    } else {
        JumpFX(on);
    }
}

void TCustomQuickBtn::JumpFX(bool on) {
    fxRising_ = on;
    fxLevel_ = on ? FXFullLevel : 0;
}

void TCustomQuickBtn::FXStep() {
    const int speed = fxRising_ ? fxAttack_ : -fxRelease_;
    // At speed 10 and an interval of 24 ms a tick moves the level by 240. The clamp makes it land
    // exactly on the end, which the next test relies on.
    fxLevel_ = EnsureRange(fxLevel_ + speed * AnimationInterval(), 0, FXFullLevel);
    if (fxLevel_ == (fxRising_ ? FXFullLevel : 0)) {
        // A blinking fade turns round at the end and keeps its place on the timer.
        if ((FXBlink == FX_BlinkOnPress && down_) || (FXBlink == FX_BlinkOnOver && mouseOver_))
            fxRising_ = !fxRising_;
        else
            RemoveAnimation(this);
    }
    // Painting comes last, because a paint event may destroy the button.
    PaintNow();
}
