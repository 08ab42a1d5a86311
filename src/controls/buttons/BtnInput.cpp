// How a button answers the mouse and its accelerator.

#include "controls/buttons/CustomQuickBtn.h"

#include "toolkit/Capture.h"
#include "toolkit/WinControl.h"

#include <utility>

void TCustomQuickBtn::MouseDown(TMouseButton button, TShiftState shift, TPoint at) {
    const TWeak alive(this);
    TCustomSelector::MouseDown(button, shift, at);
    if (!alive)
        return;
    // The popup is asked first, so if `PopupButton` is the left one, a press opens the menu and
    // never reaches `LeftPress`.
    if (button == PopupButton && (PopupMenu || BeforePopup))
        PopupPress();
    else if (button == mbLeft)
        LeftPress();
}

void TCustomQuickBtn::LeftPress() {
    const TWeak alive(this);
    if (Options.Contains(tbFocusParent) && Parent())
        Parent()->SetFocus();
    if (!alive)
        return;

    if (Options.Contains(tbDirectClick))
        CancelClick();
    // Remembers how the button stood before the press. `MouseMove` and `LeftRelease` need it to
    // undo the press.
    if (clickState_ == NoPress)
        clickState_ = down_ ? BeganDown : BeganUp;
    if (clickState_ == BeganDown && Options.Contains(tbNoRelease)) {
        // A lost capture arrives as a release outside the button. The press is forgotten first, so
        // that with `StayDown` this release undoes nothing.
        clickState_ = NoPress;
        SetCaptureControl(nullptr);
        return;
    }

    // A press turns the state round: a button that began up goes down, and one that began down
    // comes up.
    SetDown(clickState_ == BeganUp);
    if (alive && Options.Contains(tbDirectClick)) {
        // The press is final here. Without a pending state, neither dragging off nor releasing
        // outside can undo it.
        if (StayDown)
            clickState_ = NoPress;
        OnClick(this);
    }
}

void TCustomQuickBtn::MouseMove(TShiftState shift, TPoint at) {
    const TWeak alive(this);
    TCustomSelector::MouseMove(shift, at);
    // Inside the button the pressed look holds, outside the earlier one. For a button that began
    // down, inside gives true != true, so up, and outside gives false != true, so down again.
    if (alive && clickState_ != NoPress && shift.Contains(ssLeft) && !Options.Contains(tbNoLostFocus))
        SetDown(PtInClient(at) != (clickState_ == BeganDown));
}

void TCustomQuickBtn::MouseUp(TMouseButton button, TShiftState shift, TPoint at) {
    const TWeak alive(this);
    TCustomSelector::MouseUp(button, shift, at);
    if (alive && button == mbLeft)
        LeftRelease(at);
}

// A lost capture comes here too, as a release outside the button: a menu that takes it must leave the button down.
void TCustomQuickBtn::LeftRelease(TPoint at) {
    // Taking and clearing the state in one go lets a press be settled only once.
    const TClickState began = std::exchange(clickState_, NoPress);
    const bool undone = began != NoPress && !GetClientRect().Contains(at) && !Options.Contains(tbNoLostFocus);
    if (!Enabled() || (StayDown && !undone))
        return;
    // A `StayDown` button gets here only when its press was undone, and returns to how it began.
    // Any other button comes up.
    const bool down = StayDown && began == BeganDown;
    // While `downAfterPopup_` is set, the outcome of a press is stored there and not applied now.
    if (!downAfterPopup_)
        SetDown(down);
    else if (began != NoPress)
        downAfterPopup_ = down;
}

bool TCustomQuickBtn::CaptureAllowsHover() const {
    HWND holder = GetCapture();
    // A windowless button captures the mouse through its parent's window, so a capture held there
    // does not rule out hovering.
    return !holder || (Parent() && holder == Parent()->ExistingHandle());
}

void TCustomQuickBtn::CMMouseEnter() {
    const TWeak alive(this);
    // Noted even when another window holds the capture. Only the fade or the repaint is left out
    // then.
    mouseOver_ = Enabled();
    if (CaptureAllowsHover()) {
        if (FXWhen == FX_OnOver)
            StartFX(mouseOver_);
        else if (Options.Contains(tbOnOver))
            PaintNow();
    }
    if (alive)
        TCustomSelector::CMMouseEnter();
}

void TCustomQuickBtn::CMMouseLeave() {
    const TWeak alive(this);
    mouseOver_ = false;
    if (FXWhen == FX_OnOver)
        StartFX(false);
    if (alive && Options.Contains(tbOnOver))
        PaintNow();
    if (alive)
        TCustomSelector::CMMouseLeave();
}

bool TCustomQuickBtn::CMDialogChar(char key) {
    // Plain `char` may be signed: without the cast, key 0xE4 could compare as -28 and miss an
    // `AccelKey` of 228. Key 0 is kept from matching an `AccelKey` of 0.
    const bool matches = IsAccel(key, Caption()) || (key != 0 && static_cast<std::uint8_t>(key) == AccelKey);
    if (!matches || AccelKey == NoAccelerators || !Enabled() || GetCapture())
        return TCustomSelector::CMDialogChar(key);
    if (StayDown)
        Toggle();
    else
        Click();
    return true;
}
