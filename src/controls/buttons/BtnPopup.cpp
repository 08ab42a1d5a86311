// How a button opens its menu. Whatever runs while the menu is open may destroy the button, the menu, or both.

#include "controls/buttons/CustomQuickBtn.h"

#include "controls/popup/QuickPopupMenuWindow.h"
#include "runtime/ScopeExit.h"
#include "support/WinTools.h"
#include "toolkit/WinControl.h"

#include <utility>

// With any alignment other than Popup_Normal the inherited code is given no menu, because
// PopupPress opens it instead.
TPopupMenu* TCustomQuickBtn::GetPopupMenu() {
    return PopupAlign == Popup_Normal ? PopupMenu.Get() : nullptr;
}

void TCustomQuickBtn::DoContextPopup(TPoint at, bool& handled) {
    // CMMouseLeave may end the button's life, so the inherited handler is reached only through the
    // weak check.
    const TWeak alive(this);
    if (PopupMenu)
        CMMouseLeave();
    if (alive)
        TCustomSelector::DoContextPopup(at, handled);
}

void TCustomQuickBtn::PopupPress() {
    // The optional is tested for having a value, not for being true. A second press while the menu
    // is open is therefore dropped; it would otherwise save the held-down look as the state to
    // return to.
    if (PopupAlign == Popup_Normal || downAfterPopup_)
        return;
    const TWeak alive(this);
    downAfterPopup_ = down_;
    try {
        HoldDownForPopup();
    } catch (...) {
        // A throwing handler or menu needs the same ending. Otherwise downAfterPopup_ would keep
        // its value and block later popup presses.
        if (alive)
            EndPopupPress();
        throw;
    }
    if (alive)
        EndPopupPress();
}

void TCustomQuickBtn::HoldDownForPopup() {
    const TWeak alive(this);
    // An 80 by 24 button offers (80, 0) for Popup_Right, (0, 24) for Popup_Bottom and its top left
    // corner for the rest.
    TPoint corner = {PopupAlign == Popup_Right ? Width() : 0, PopupAlign == Popup_Bottom ? Height() : 0};
    SetDown(true);
    if (alive)
        BeforePopup(this, corner);
    // BeforePopup may have destroyed the button or taken its menu away.
    if (!alive || !PopupMenu)
        return;
    const TPoint at = ClientToScreen(corner);
    if (FXWhen != FX_OnOver) {
        RunMenu(*PopupMenu, at);
        return;
    }

    // The pointer is about to leave for the menu, and the button is to stay lit.
    {
        // The exchange in the capture list runs at once, so blinking is already off when StartFX
        // is called. The inner block ends before the closing StartFX(false), which thus runs with
        // the former settings, after an exception too.
        const TScopeExit restore([&, blink = std::exchange(FXBlink, FX_NoBlink)] {
            if (alive) {
                FXWhen = FX_OnOver;
                FXBlink = blink;
            }
        });
        FXWhen = FX_OnPress;
        StartFX(true);
        if (alive && PopupMenu)
            RunMenu(*PopupMenu, at);
    }
    if (alive)
        StartFX(false);
}

void TCustomQuickBtn::RunMenu(TPopupMenu& menu, TPoint at) {
    // Takes a copy of the menu's own TrackButton before the next line changes it.
    const TScopeExit restore([watched = TWeak(&menu), trackButton = menu.TrackButton] {
        if (watched)
            watched->TrackButton = trackButton;
    });
    menu.TrackButton = PopupButton == mbLeft ? tbLeftButton : tbRightButton;
    menu.SetPopupComponent(this);
    if (auto* quickMenu = dynamic_cast<TQuickPopupMenu*>(&menu))
        RunQuickMenu(*quickMenu, at);
    else
        menu.Popup(at);
}

void TCustomQuickBtn::RunQuickMenu(TQuickPopupMenu& menu, TPoint at) {
    auto tintWindow = [alive = TWeak(this)](TObject*, TQuickPopupMenuWindow& window) {
        if (alive)
            alive->TintPopupWindow(window);
    };
    const auto tint = TOnOpenWindow::To(tintWindow);
    // Puts the former handler back only if the tint is still installed, so one that was assigned
    // while the menu was open stays.
    const TScopeExit untint([watched = TWeak(&menu), tint, former = menu.OnOpenWindow] {
        if (watched && watched->OnOpenWindow == tint)
            watched->OnOpenWindow = former;
    });
    menu.PopupAlign = PopupAlign;
    if (Options.Contains(tbOwnPopupProp))
        menu.OnOpenWindow = tint;
    menu.Popup(at);
}

void TCustomQuickBtn::TintPopupWindow(TQuickPopupMenuWindow& window) const {
    window.Prop.ColorizeMenuProp(ColorToRGB(Color()));
}

void TCustomQuickBtn::EndPopupPress() {
    // Emptying the optional ends the popup press, and from here PopupPress accepts another.
    const bool down = std::exchange(downAfterPopup_, std::nullopt).value_or(false);
    const TWeak alive(this);
    // The click that closed the menu must not press the button again.
    if (Parent() && Parent()->ExistingHandle())
        FlushMouseMessages(Parent()->ExistingHandle());
    if (alive)
        SetDown(down);
}
