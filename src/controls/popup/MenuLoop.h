#pragma once

#include "controls/popup/QuickPopupMenu.h"
#include "toolkit/Win32.h"

/// The modal loop of an open menu. It takes all of the thread's messages, keeps the keyboard and the mouse for the
/// menu, whose windows take no input themselves, and dispatches the rest. The menu may die while it runs.
class TMenuLoop {
public:
    /// The menu's root window is up.
    explicit TMenuLoop(TQuickPopupMenu& menu);

    /// Returns when the menu has closed.
    void RunMessageLoop();

private:
    bool MenuOpen() const { return menu_ && menu_->Running(); }
    void CheckButtonState();
    void MenuIdle();
    void HandleMessage(const MSG& message);
    /// False for a message that is not the menu's business.
    bool Intercept(const MSG& message);
    void RequestHelp() const;

    void HandleMouseMessage(const MSG& message);
    bool BelongsToScrollBar(const MSG& message) const;
    void MouseInside(const MSG& message, TQuickPopupMenuWindow& window);
    void MouseOutside(const MSG& message);
    void Hover(TQuickPopupMenuWindow& window, TPoint at);

    TWeak<TQuickPopupMenu> menu_;
    bool pressedInside_ = false;
    bool ignoreButtonUp_ = false; ///< The button that opened the menu, or that double-clicked, is still down.
};
