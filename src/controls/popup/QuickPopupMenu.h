#pragma once

#include "controls/popup/PopupAlign.h"
#include "toolkit/PopupMenu.h"

class TQuickPopupMenuWindow;

enum TQuickPopupOption {
    poHideGutter,         ///< The column of check marks is narrow in a window that has no use for it.
    poHideSubArrows,      ///< The same for the column of submenu arrows.
    poMultiAlphaBlend,    ///< The windows below the hovered one fade, level by level.
    poSingleColumn,       ///< A window is one column wide, and its scroll bar leads to the others.
    poScrollOnMouseWheel, ///< The wheel moves the top window's scroll bar.
};
using TQuickPopupOptions = TSet<TQuickPopupOption>;

constexpr const char* EnumNames(TQuickPopupOption) {
    return "poHideGutter poHideSubArrows poMultiAlphaBlend poSingleColumn poScrollOnMouseWheel";
}

using TOnOpenWindow = TEvent<TObject*, TQuickPopupMenuWindow&>;

/// How long the pointer rests on an item before its submenu opens, in milliseconds.
inline constexpr int SubmenuDelay = 300;

/// A popup menu that shows each open level in a window of its own. One menu of the process is open at a time, and
/// the chosen item is clicked after it has closed.
///
/// While it is open its loop dispatches the host's messages, so anything may be destroyed meanwhile: the menu, its
/// popup component (either closes it), its items, and the windows that it has closed. The same goes for every
/// operation that can fire an event.
class TQuickPopupMenu : public TPopupMenu {
public:
    /// How the user asks for an item.
    enum TActivation {
        Plain,
        CloseIfUnselectable,
        DoubleClick, ///< On a submenu with a default item, chooses that.
    };

    TQuickPopupMenu();
    ~TQuickPopupMenu() override;

    /// If positive, the least width of the root window's columns with `poSingleColumn`; scrolling then goes by columns.
    int ColumnWidth = 0;
    /// `Popup_Left` and `Popup_Top` put the root window to the left of the point, or above it.
    TPopupAlign PopupAlign = Popup_Right;
    /// Fires before a window is laid out, while its theme can still be changed.
    TOnOpenWindow OnOpenWindow;

    TQuickPopupOptions Options() const { return options_; }
    void SetOptions(TQuickPopupOptions options);

    void Popup(TPoint at) override { PopupEx(at, nullptr, nullptr); }
    /// A `component` becomes the popup component. With an `item`, of any menu, its children are shown instead.
    void PopupEx(TPoint at, TComponent* component, TMenuItem* item);

    /// Closes a window and those above it; null closes the menu.
    void CloseWindow(const TQuickPopupMenuWindow* window);
    void CloseSubmenusAbove(const TQuickPopupMenuWindow& window);

    /// Whether the menu is open. While it is not, there are no windows.
    bool Running() const { return mode_ != nullptr; }
    /// By level, the root window first.
    const std::vector<std::unique_ptr<TQuickPopupMenuWindow>>& Windows() const { return windows_; }
    TQuickPopupMenuWindow* RootWindow() const { return windows_.empty() ? nullptr : windows_.front().get(); }
    TQuickPopupMenuWindow* TopWindow() const { return windows_.empty() ? nullptr : windows_.back().get(); }
    /// The topmost window at a screen point, or null.
    TQuickPopupMenuWindow* WindowAtPoint(TPoint at) const;

    /// Where the mouse or the keyboard worked last; may be null.
    TQuickPopupMenuWindow* HoverWindow() const { return hoverWindow_; }
    void SetHoverWindow(TQuickPopupMenuWindow& window);

    /// Opens the item's submenu or, if it has none, chooses it and closes the menu.
    void ActivateItem(TMenuItem& item, TActivation activation = Plain);

    /// After a delay, opens the item's submenu or, if it has none, closes that of its neighbour.
    void ScheduleSubmenu(TMenuItem& item);
    void StopSubmenuTimer();
    /// The item that is waiting for that delay, or null.
    TMenuItem* PendingItem() const;

    void DefineProperties(TFiler& filer) override;

protected:
    void PopupComponentGone() override { CloseWindow(nullptr); }

private:
    struct TMenuMode;

    void AnnouncePopup(const TMenuItem* item);
    void OpenWindow(TMenuItem& item, TPoint at, int level);
    void OpenSubmenu(TMenuItem& item);
    void CloseFromLevel(int level);
    void Choose(const TMenuItem& item);
    void SubmenuTimerTimer(TObject* sender);
    void UpdateAlphaBlend();
    void RestoreActiveWindow() const;
    bool IsOpen(const TQuickPopupMenuWindow* window) const;
    /// The window in which the item is an entry, or null.
    TQuickPopupMenuWindow* FindMenuWindow(const TMenuItem& item) const;

    std::vector<std::unique_ptr<TQuickPopupMenuWindow>> windows_;
    std::unique_ptr<TMenuMode> mode_;
    TQuickPopupMenuWindow* hoverWindow_ = nullptr;
    TQuickPopupOptions options_ = {poMultiAlphaBlend, poScrollOnMouseWheel};
};

/// The menu that is open, or null.
TQuickPopupMenu* CurrentMenu();

/// False if no menu was open. Its timer and hooks are gone at once; its windows are released (see `TForm::Release`).
bool CloseCurrentMenu();
