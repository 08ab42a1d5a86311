#pragma once

#include "toolkit/MenuItem.h"

enum TTrackButton { tbRightButton, tbLeftButton };

constexpr const char* EnumNames(TTrackButton) {
    return "tbRightButton tbLeftButton";
}

/// The model of a context menu. A descendant shows it, and delivers the chosen item by posting WM_COMMAND with the
/// item's command number to the `UtilityWindow`, which clicks the item if it still exists.
class TPopupMenu : public TComponent {
public:
    TNotifyEvent OnPopup;
    TPoint PopupPoint; ///< Where it was opened last, in screen coordinates.
    TTrackButton TrackButton = tbRightButton;
    int HelpContext = 0;

    /// The root item, whose children are the menu's entries.
    TMenuItem& Items() const { return items_; }

    /// The control that the menu was opened for; null once that has died.
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* component);

    /// Opens the menu at a screen point and returns when it has closed.
    virtual void Popup(TPoint at) = 0;

    /// Announces that the menu is about to open.
    void DoPopup() { OnPopup(this); }

    void DefineProperties(TFiler& filer) override;

protected:
    explicit TPopupMenu(std::unique_ptr<TMenuItem> rootItem = std::make_unique<TMenuItem>());

    /// The popup component is being destroyed.
    virtual void PopupComponentGone() {}

    void InsertChild(TComponent& child) override { items_.Add(CastComponent<TMenuItem>(child)); }
    void Notification(const TComponent& dying) override;

private:
    TMenuItem& items_;
    TComponent* popupComponent_ = nullptr;
};
