#include "controls/popup/QuickPopupMenu.h"

#include "controls/popup/MenuHooks.h"
#include "controls/popup/MenuLoop.h"
#include "controls/popup/QuickPopupMenuWindow.h"
#include "runtime/ScopeExit.h"
#include "support/AllTools.h"
#include "support/WinTools.h"
#include "toolkit/Callback.h"
#include "toolkit/Filer.h"
#include "toolkit/Timer.h"
#include "toolkit/UtilityWindow.h"

#include <optional>

namespace {

/// Longer than opening takes, so that the pointer can cut across a neighbour on its way into a submenu.
constexpr int SubmenuCloseDelay = SubmenuDelay * 3 / 2;

TQuickPopupMenu* currentMenu = nullptr;

void PostItemCommand(const TMenuItem& item) {
    PostMessageA(UtilityWindow(), WM_COMMAND, item.Command(), 0);
}

TMenuItem* DefaultChild(const TMenuItem& item) {
    const auto found = std::ranges::find_if(item.Items(), &TMenuItem::Default);
    return found == item.Items().end() ? nullptr : *found;
}

template <class Test>
TQuickPopupMenuWindow* FindTopmost(const std::vector<std::unique_ptr<TQuickPopupMenuWindow>>& windows, Test test) {
    const auto found =
        std::find_if(windows.rbegin(), windows.rend(), [&](const auto& window) { return test(*window); });
    return found == windows.rend() ? nullptr : found->get();
}

} // namespace

/// What exists only while the menu is open. It ends with the last window, not when `Popup` returns, which may be
/// long after the toolkit's last user has gone.
struct TQuickPopupMenu::TMenuMode {
    explicit TMenuMode(TQuickPopupMenu& menu) {
        SubmenuTimer.OnTimer = Bind<&TQuickPopupMenu::SubmenuTimerTimer>(&menu);
        Screen().SetCursor(crArrow);
        currentMenu = &menu;
    }
    ~TMenuMode() {
        currentMenu = nullptr;
        Screen().SetCursor(crDefault);
    }

    HWND SavedActiveWindow = GetActiveWindow();
    TTimer SubmenuTimer;
    TWeak<TMenuItem> PendingItem;
    std::optional<TMenuHooks> Hooks;
};

TQuickPopupMenu::TQuickPopupMenu() : TPopupMenu(std::make_unique<TQuickMenuItem>()) {}

TQuickPopupMenu::~TQuickPopupMenu() {
    CloseWindow(nullptr);
}

void TQuickPopupMenu::SetOptions(TQuickPopupOptions options) {
    options_ = options;
    UpdateAlphaBlend();
}

void TQuickPopupMenu::PopupEx(TPoint at, TComponent* component, TMenuItem* item) {
    const TCallbackScope modal;
    const TWeak alive(this);
    const TWeak root(item ? item : &Items());
    if (component)
        SetPopupComponent(component);
    // If the control dies before the menu is up, there is nothing left to open it for.
    const TWeak<TComponent> subject = PopupComponent() ? PopupComponent() : this;
    const auto wanted = [&] { return alive && root && subject; };

    CloseCurrentMenu();
    if (wanted())
        AnnouncePopup(item);
    if (!wanted() || (item && !item->Enabled))
        return;

    const TScopeExit close([&] {
        if (alive)
            CloseWindow(nullptr);
    });
    mode_ = std::make_unique<TMenuMode>(*this);
    PopupPoint = at;
    OpenWindow(*root, at, 0);
    if (alive && RootWindow() && GetCapture())
        SetCapture(RootWindow()->Handle());
    if (alive && RootWindow()) {
        mode_->Hooks.emplace();
        TMenuLoop(*this).RunMessageLoop();
    }
}

void TQuickPopupMenu::AnnouncePopup(const TMenuItem* item) {
    if (auto* itemsMenu = item ? dynamic_cast<TQuickPopupMenu*>(item->GetParentMenu()) : this) {
        itemsMenu->SetPopupComponent(PopupComponent());
        itemsMenu->DoPopup();
    }
}

void TQuickPopupMenu::OpenWindow(TMenuItem& item, TPoint at, int level) {
    const TWeak alive(this);
    const TWeak parentItem(&item);
    if (&item != &Items())
        item.Click();
    if (!alive || !parentItem || !Running() || std::ssize(windows_) != level)
        return;

    item.RethinkLines();
    const TQuickMenuProp& theme = level == 0 ? DefaultMenuProp() : TopWindow()->Prop;
    const TWeak window =
        windows_.emplace_back(std::make_unique<TQuickPopupMenuWindow>(*this, item, level, theme)).get();
    const auto open = [&] { return alive && IsOpen(window); };
    // A window that failed on its way up would take the keys unseen.
    const TScopeExit closeUnlessShown([&] {
        if (open() && !window->Visible())
            CloseWindow(window);
    });

    OnOpenWindow(this, *window);
    if (open())
        window->LayoutWindow(at);
    if (!open())
        return;
    if (level > 0)
        windows_[level - 1]->OpenItem = parentItem;
    UpdateAlphaBlend();
    window->ShowInactive();
}

void TQuickPopupMenu::CloseWindow(const TQuickPopupMenuWindow* window) {
    if (!window)
        CloseFromLevel(0);
    else if (IsOpen(window))
        CloseFromLevel(window->Level);
}

void TQuickPopupMenu::CloseSubmenusAbove(const TQuickPopupMenuWindow& window) {
    if (IsOpen(&window))
        CloseFromLevel(window.Level + 1);
}

void TQuickPopupMenu::CloseFromLevel(int level) {
    // Hiding a window sends messages, so the menu is in its final state before the first one goes.
    const auto first = windows_.begin() + level;
    std::vector closing(std::make_move_iterator(first), std::make_move_iterator(windows_.end()));
    windows_.erase(first, windows_.end());
    const bool hoverCloses = hoverWindow_ && hoverWindow_->Level >= level;
    if (hoverCloses)
        hoverWindow_ = nullptr;
    const TWeak alive(this);
    if (level == 0)
        mode_.reset();

    for (; !closing.empty(); closing.pop_back())
        TQuickPopupMenuWindow::CloseMenuWindow(std::move(closing.back()));
    if (hoverCloses && alive && TopWindow())
        SetHoverWindow(*TopWindow());
}

void TQuickPopupMenu::ActivateItem(TMenuItem& item, TActivation activation) {
    const TWeak alive(this);
    if (!IsItemSelectable(item)) {
        if (activation == CloseIfUnselectable)
            CloseWindow(nullptr);
    } else if (item.Count() == 0) {
        Choose(item);
    } else if (const TMenuItem* defaultItem = activation == DoubleClick ? DefaultChild(item) : nullptr) {
        if (IsItemSelectable(*defaultItem))
            Choose(*defaultItem);
    } else {
        OpenSubmenu(item);
    }
    if (alive && Running())
        RestoreActiveWindow();
}

void TQuickPopupMenu::Choose(const TMenuItem& item) {
    PostItemCommand(item);
    CloseWindow(nullptr);
}

void TQuickPopupMenu::OpenSubmenu(TMenuItem& item) {
    TQuickPopupMenuWindow* parent = FindMenuWindow(item);
    if (!parent || (parent != TopWindow() && windows_[parent->Level + 1]->ParentItem == &item))
        return;

    // The submenu's first entry lines up with the item.
    const TRect rect = parent->ItemRect(item);
    const int inset = parent->Prop.FrameWidth + parent->Prop.InnerMargins.Top;
    const TPoint at = parent->ClientToScreen({rect.Right, rect.Top - inset});
    const int level = parent->Level + 1;

    const TWeak alive(this);
    const TWeak parentItem(&item);
    CloseFromLevel(level);
    if (alive && parentItem && Running())
        OpenWindow(item, at, level);
    // Windows reports a move whenever a window appears, which would select what happens to lie under the pointer.
    FlushMouseMoveMessage(nullptr);
}

void TQuickPopupMenu::ScheduleSubmenu(TMenuItem& item) {
    if (!Running())
        return;
    mode_->PendingItem = &item;
    mode_->SubmenuTimer.SetInterval(item.Count() > 0 ? SubmenuDelay : SubmenuCloseDelay);
    mode_->SubmenuTimer.SetEnabled(true);
}

void TQuickPopupMenu::StopSubmenuTimer() {
    if (!Running())
        return;
    mode_->SubmenuTimer.SetEnabled(false);
    mode_->PendingItem = nullptr;
}

TMenuItem* TQuickPopupMenu::PendingItem() const {
    return Running() ? mode_->PendingItem.Get() : nullptr;
}

void TQuickPopupMenu::SubmenuTimerTimer(TObject*) {
    TMenuItem* item = PendingItem();
    StopSubmenuTimer();
    if (!item)
        return;
    if (item->Count() > 0)
        ActivateItem(*item);
    else if (const TQuickPopupMenuWindow* window = FindMenuWindow(*item))
        CloseSubmenusAbove(*window);
}

void TQuickPopupMenu::SetHoverWindow(TQuickPopupMenuWindow& window) {
    if (&window == hoverWindow_ || !IsOpen(&window))
        return;
    hoverWindow_ = &window;
    if (PendingItem() && FindMenuWindow(*PendingItem()) != &window)
        StopSubmenuTimer();
    UpdateAlphaBlend();

    // The way to the hovered window stays highlighted.
    const TWeak alive(this);
    for (int level = 0; alive && hoverWindow_ && level < hoverWindow_->Level; ++level) {
        TQuickPopupMenuWindow& below = *windows_[level];
        if (below.OpenItem != below.Selected())
            below.SelectItem(below.OpenItem);
    }
}

void TQuickPopupMenu::UpdateAlphaBlend() {
    bool fading = false;
    int opacity = 0;
    for (int level = std::ssize(windows_) - 1; level >= 0; --level) {
        TQuickPopupMenuWindow& window = *windows_[level];
        if (!fading)
            opacity = window.Prop.AlphaValue;
        window.SetOpacity(static_cast<std::uint8_t>(opacity));
        fading |= &window == hoverWindow_ && options_.Contains(poMultiAlphaBlend);
        opacity = IntMax(opacity - window.Prop.AlphaStep, window.Prop.AlphaStep);
    }
}

void TQuickPopupMenu::RestoreActiveWindow() const {
    if (!Designing() && mode_->SavedActiveWindow)
        SetActiveWindow(mode_->SavedActiveWindow);
}

bool TQuickPopupMenu::IsOpen(const TQuickPopupMenuWindow* window) const {
    return std::ranges::any_of(windows_, [=](const auto& open) { return open.get() == window; });
}

TQuickPopupMenuWindow* TQuickPopupMenu::FindMenuWindow(const TMenuItem& item) const {
    return FindTopmost(windows_, [&](const auto& window) { return window.Layout().Find(&item) != nullptr; });
}

TQuickPopupMenuWindow* TQuickPopupMenu::WindowAtPoint(TPoint at) const {
    return FindTopmost(windows_, [=](const auto& window) { return window.BoundsRect().Contains(at); });
}

void TQuickPopupMenu::DefineProperties(TFiler& filer) {
    TPopupMenu::DefineProperties(filer);
    filer.Property("Options", this, &TQuickPopupMenu::SetOptions);
    filer.Field("OnOpenWindow", OnOpenWindow);
}

TQuickPopupMenu* CurrentMenu() {
    return currentMenu;
}

bool CloseCurrentMenu() {
    if (!currentMenu)
        return false;
    currentMenu->CloseWindow(nullptr);
    return true;
}
