#include "controls/popup/MenuKeyboard.h"

#include "controls/popup/QuickPopupMenu.h"
#include "controls/popup/QuickPopupMenuWindow.h"
#include "support/AllTools.h"

namespace {

/// The letter or digit of a key; 0 for any other.
char NormalizeAccelKey(int key) {
    if (InRange(key, VK_NUMPAD0, VK_NUMPAD9))
        return static_cast<char>('0' + key - VK_NUMPAD0);
    return InRange(key, '0', '9') || InRange(key, 'A', 'Z') ? static_cast<char>(key) : '\0';
}

bool IsAccelMatch(const TMenuItem& item, char key) {
    return !ItemFlags(item).Contains(qmfNormalCaption) && IsAccel(key, item.Caption);
}

bool IsFirstLetterMatch(const TMenuItem& item, char key) {
    const bool hasAccel = !ItemFlags(item).Contains(qmfNormalCaption) && AccelOf(item.Caption) != 0;
    return !item.Caption.empty() && !hasAccel &&
           CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, item.Caption.data(), 1, &key, 1) == CSTR_EQUAL;
}

struct TKeyMatch {
    TMenuItem* First = nullptr;
    int Count = 0;
};

/// Goes once round the window, starting after its selection.
TKeyMatch FindMatches(const TQuickPopupMenuWindow& window, char key, bool (*matches)(const TMenuItem&, char)) {
    const std::vector<TQuickItemRect>& entries = window.Layout().ItemRects();
    const int start = window.Layout().IndexOf(window.Selected());
    TKeyMatch result;
    for (int step = 1; step <= std::ssize(entries); ++step) {
        TMenuItem* item = entries[(start + step) % entries.size()].Item;
        if (item && item->Enabled && matches(*item, key) && result.Count++ == 0)
            result.First = item;
    }
    return result;
}

void HandleAccelKey(TQuickPopupMenu& menu, TQuickPopupMenuWindow& window, char key) {
    if (key == 0)
        return;
    TKeyMatch match = FindMatches(window, key, IsAccelMatch);
    if (match.Count == 0)
        match = FindMatches(window, key, IsFirstLetterMatch);

    const TWeak alive(&menu);
    const TWeak item(match.First);
    window.MoveSelection(item);
    if (match.Count == 1 && alive && menu.Running() && item)
        menu.ActivateItem(*item);
}

void HandleKeyDown(TQuickPopupMenu& menu, int key) {
    TQuickPopupMenuWindow& top = *menu.TopWindow();
    const TMenuLayout& layout = top.Layout();
    TMenuItem* selected = top.Selected();
    switch (key) {
    case VK_RETURN:
        if (selected)
            menu.ActivateItem(*selected, TQuickPopupMenu::CloseIfUnselectable);
        break;
    case VK_ESCAPE: menu.CloseWindow(&top); break;
    case VK_UP: top.MoveSelection(layout.NextSelectable(selected, -1)); break;
    case VK_DOWN: top.MoveSelection(layout.NextSelectable(selected, +1)); break;
    case VK_LEFT:
        if (top.Level > 0 && (!selected || layout.ColCount() == 1))
            menu.CloseWindow(&top);
        else
            top.MoveSelection(layout.NeighbourColumnItem(selected, -1));
        break;
    case VK_RIGHT:
        if (selected && selected->Count() > 0 && IsItemSelectable(*selected))
            menu.ActivateItem(*selected);
        else
            top.MoveSelection(layout.NeighbourColumnItem(selected, +1));
        break;
    default: HandleAccelKey(menu, top, NormalizeAccelKey(key));
    }
}

} // namespace

void HandleKeyMessage(TQuickPopupMenu& menu, const MSG& message) {
    menu.StopSubmenuTimer();
    if (message.message == WM_SYSKEYUP && message.wParam == VK_MENU)
        menu.CloseWindow(nullptr);
    else if (message.message == WM_KEYDOWN)
        HandleKeyDown(menu, static_cast<int>(message.wParam));
}
