/*
 * Keeps the tree of menu items and the state behind it: checks, radio groups, surplus separators
 * and shortcut texts. Each item takes a 16-bit command number from a process-wide table when
 * constructed and gives it back when destroyed, which is how `FindByCommand` gets from a number to
 * its item. Parent and child link by plain pointers, so `Add`, `Remove` and the destructor must
 * keep both sides in step.
 */
#include "toolkit/MenuItem.h"

#include "runtime/ProcessWide.h"
#include "toolkit/Filer.h"
#include "toolkit/Win32.h"

#include <algorithm>
#include <limits>
#include <map>

namespace {

/// Hands out the numbers 1 to 65535 in a circle, so that a command still on its way finds no new item in its place.
class TCommandTable {
public:
    std::uint16_t Add(TMenuItem& item) {
        // With all 65535 numbers taken, the loop below would never end.
        if (items_.size() == std::numeric_limits<std::uint16_t>::max())
            throw EOutOfResources("Too many menu items");
        // Zero is skipped when the counter wraps, and `emplace` refuses a number in use. After
        // 65535, with 1 still taken, the next item gets 2.
        do
            ++latest_;
        while (latest_ == 0 || !items_.emplace(latest_, &item).second);
        return latest_;
    }

    void Remove(std::uint16_t command) { items_.erase(command); }

    TMenuItem* Find(std::uint16_t command) const {
        const auto entry = items_.find(command);
        return entry == items_.end() ? nullptr : entry->second;
    }

private:
    std::map<std::uint16_t, TMenuItem*> items_;
    std::uint16_t latest_ = 0;
};

constinit TProcessWide<TCommandTable> commands;

char FoldCase(char c) {
    CharUpperBuffA(&c, 1);
    return c;
}

std::string KeyName(UINT key) {
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return {static_cast<char>(key)};
    // VK_F5 is four past VK_F1, which gives "F5".
    if (key >= VK_F1 && key <= VK_F24)
        return 'F' + std::to_string(key - VK_F1 + 1);
    // Without this bit the cursor keys are named after their twins on the numeric keypad.
    const bool extended = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
    char name[64] = {};
    // The scan code belongs in bits 16 to 23 and the extended flag in bit 24, as in a key message.
    // If Windows knows no name, the buffer stays empty.
    GetKeyNameTextA(static_cast<LONG>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC) << 16 | (extended ? KF_EXTENDED << 16 : 0)),
                    name, sizeof name);
    return name;
}

} // namespace

TMenuItem::TMenuItem() : command_(commands.Get().Add(*this)) {}

TMenuItem::~TMenuItem() {
    commands.Get().Remove(command_);
    BeginDestruction();
    if (parent_)
        parent_->Remove(*this);
    // The children are not deleted; they only lose a pointer that would dangle.
    for (TMenuItem* item : items_)
        item->parent_ = nullptr;
}

TMenuItem* TMenuItem::FindByCommand(std::uint16_t command) {
    return commands.Get().Find(command);
}

void TMenuItem::SetChecked(bool checked) {
    // Checking a radio item first clears its whole group, itself included, and the assignment
    // below then sets it. Unchecking leaves the siblings alone.
    if (checked && RadioItem && parent_)
        for (TMenuItem* sibling : parent_->items_)
            if (sibling->RadioItem && sibling->GroupIndex == GroupIndex)
                sibling->checked_ = false;
    checked_ = checked;
}

TPopupMenu* TMenuItem::GetParentMenu() const {
    return parent_ ? parent_->GetParentMenu() : menu_;
}

TMenuItem& TMenuItem::Item(int index) const {
    if (index < 0 || index >= Count())
        throw EListError(index);
    return *items_[index];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    const auto place = std::ranges::find(items_, item);
    return place == items_.end() ? -1 : static_cast<int>(place - items_.begin());
}

void TMenuItem::Add(TMenuItem& item) {
    // An item has one parent at a time. Adding it again to the same parent moves it to the end.
    if (item.parent_)
        item.parent_->Remove(item);
    items_.push_back(&item);
    item.parent_ = this;
}

void TMenuItem::Remove(TMenuItem& item) {
    if (std::erase(items_, &item) > 0)
        item.parent_ = nullptr;
}

void TMenuItem::Click() {
    if (!Enabled)
        return;
    // A radio item stays checked when clicked again, others toggle. This precedes `OnClick`, so
    // the handler sees the new state.
    if (AutoCheck)
        SetChecked(RadioItem || !checked_);
    OnClick(this);
}

bool TMenuItem::ReducesLines() const {
    if (AutoLineReduction != maParent)
        return AutoLineReduction == maAutomatic;
    // maParent defers upwards; at the top of the tree it means yes.
    return !parent_ || parent_->ReducesLines();
}

void TMenuItem::RethinkLines() {
    if (!ReducesLines())
        return;
    // Every separator is hidden at first. The first of a run comes back when an entry follows and another came before.
    TMenuItem* candidate = nullptr;
    bool afterEntry = false;
    for (TMenuItem* item : items_) {
        // An entry hidden by someone else is passed over as if absent, while a separator hidden
        // here earlier is judged afresh.
        if (!item->Visible && !item->hiddenAsSurplus_)
            continue;
        const bool isLine = item->IsLine();
        item->hiddenAsSurplus_ = isLine;
        item->Visible = !isLine;
        // For line A, Open, line B, line C, Exit, line D only B returns: A has no entry before it,
        // C follows a line, and D waits for an entry that never comes.
        if (isLine && afterEntry) {
            candidate = item;
        } else if (!isLine && candidate) {
            candidate->hiddenAsSurplus_ = false;
            std::exchange(candidate, nullptr)->Visible = true;
        }
        afterEntry = !isLine;
    }
}

void TMenuItem::DefineProperties(TFiler& filer) {
    TComponent::DefineProperties(filer);
    filer.Field("Caption", Caption);
    filer.Field("Hint", Hint);
    filer.Field("ShortCut", ShortCut);
    filer.Field("Break", Break);
    filer.Field("AutoLineReduction", AutoLineReduction);
    filer.Field("GroupIndex", GroupIndex);
    filer.Field("HelpContext", HelpContext);
    filer.Field("AutoCheck", AutoCheck);
    // Goes through the setter, so that checking a radio item also clears its group.
    filer.Property("Checked", this, &TMenuItem::SetChecked);
    filer.Field("Default", Default);
    filer.Field("Enabled", Enabled);
    filer.Field("RadioItem", RadioItem);
    filer.Field("Visible", Visible);
    filer.Field("OnClick", OnClick);
    filer.Field("OnMeasureItem", OnMeasureItem);
    filer.Field("OnDrawItem", OnDrawItem);
    filer.Field("OnAdvancedDrawItem", OnAdvancedDrawItem);
}

// A doubled ampersand is a literal one and is stepped over as a pair: "Save && &Exit" gives 'E'.
// An ampersand at the very end is ignored, and without an accelerator the result is 0.
char AccelOf(std::string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i)
        if (caption[i] == '&' && caption[++i] != '&')
            return caption[i];
    return 0;
}

bool IsAccel(char key, std::string_view caption) {
    // The test for 0 keeps a zero key from matching a caption that has no accelerator.
    return key != 0 && FoldCase(key) == FoldCase(AccelOf(caption));
}

// The low byte is the key and the flags above it are the modifiers: 'S' with scCtrl gives
// "Ctrl+S". A key without a name gives an empty text, whatever its modifiers.
std::string ShortCutToText(TShortCut shortCut) {
    const std::string key = KeyName(shortCut & 0xFF);
    if (key.empty())
        return {};
    return std::string(shortCut & scShift ? "Shift+" : "") + (shortCut & scCtrl ? "Ctrl+" : "") +
           (shortCut & scAlt ? "Alt+" : "") + key;
}

void DoneMenuItems() {
    commands.Reset();
}
