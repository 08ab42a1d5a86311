#include "controls/popup/MenuLayout.h"

#include "support/AllTools.h"

TQuickItemRect::TQuickItemRect(TMenuItem& item)
    : Item(&item), Flags(ItemFlags(item)), Selectable(IsItemSelectable(item)), LineKind(ItemLineKind(item)) {}

void TMenuLayout::Add(TQuickItemRect entry, TPoint size, int maxHeight) {
    if (entry.Item && entry.Item->Visible) {
        if (entry.Item->Break != mbNone || EndMargins() + columns_.back().Height + size.Y > maxHeight)
            columns_.push_back({.Width = size.X});
        TColumn& column = columns_.back();
        entry.Bounds.Top = prop_.FrameWidth + prop_.InnerMargins.Top + column.Height;
        entry.Bounds.Bottom = entry.Bounds.Top + size.Y;
        column.Width = IntMax(column.Width, size.X);
        column.Height += size.Y;
    }
    entry.Column = ColCount() - 1;
    entries_.push_back(entry);
}

void TMenuLayout::Finish(int equalWidth) {
    widestColumn_ = equalWidth;
    int highest = 0;
    for (TColumn& column : columns_) {
        column.Width += GutterWidth() + ArrowWidth();
        widestColumn_ = IntMax(widestColumn_, column.Width);
        highest = IntMax(highest, column.Height);
    }

    const int firstLeft = prop_.FrameWidth + prop_.InnerMargins.Left;
    int left = firstLeft;
    for (TColumn& column : columns_) {
        if (equalWidth > 0)
            column.Width = widestColumn_;
        column.Left = left;
        left = column.Right() + prop_.ColumnGap;
    }

    // The bottom frame lies over the bottom margin.
    const int naturalWidth = columns_.back().Right() - firstLeft + SideMargins();
    size_ = {IntMax(naturalWidth, prop_.MinWidth), highest + EndMargins() + prop_.FrameWidth};
    columns_.back().Width += size_.X - naturalWidth;

    for (TQuickItemRect& entry : entries_) {
        entry.Bounds.Left = columns_[entry.Column].Left;
        entry.Bounds.Right = columns_[entry.Column].Right();
    }
}

int TMenuLayout::IndexOf(const TMenuItem* item) const {
    const auto found = std::ranges::find_if(entries_, [=](const TQuickItemRect& entry) { return entry.Item == item; });
    return item && found != entries_.end() ? static_cast<int>(found - entries_.begin()) : -1;
}

const TQuickItemRect* TMenuLayout::Find(const TMenuItem* item) const {
    const int index = IndexOf(item);
    return index < 0 ? nullptr : &entries_[index];
}

int TMenuLayout::ColumnAtX(int x) const {
    for (int column = 0; column < ColCount(); ++column)
        if (x < columns_[column].Right() + prop_.ColumnGap)
            return column;
    return -1;
}

TMenuItem* TMenuLayout::ItemAt(TPoint at) const {
    const int column = ColumnAtX(at.X);
    for (const TQuickItemRect& entry : entries_)
        if (entry.Column == column && entry.Bounds.Bottom > at.Y)
            return entry.Item;
    return nullptr;
}

TMenuItem* TMenuLayout::NextSelectable(const TMenuItem* item, int direction) const {
    const int count = static_cast<int>(entries_.size());
    int index = IndexOf(item);
    if (index < 0 && direction < 0)
        index = 0;
    for (int step = 0; step < count; ++step) {
        index = (index + direction + count) % count;
        if (entries_[index].Selectable && entries_[index].Item)
            return entries_[index].Item;
    }
    return nullptr;
}

TMenuItem* TMenuLayout::NeighbourColumnItem(const TMenuItem* item, int direction) const {
    const TQuickItemRect* from = Find(item);
    if (!from)
        return nullptr;
    const int column = (from->Column + direction + ColCount()) % ColCount();
    const int middle = (from->Bounds.Top + from->Bounds.Bottom) / 2;

    TMenuItem* nearest = nullptr;
    for (const TQuickItemRect& entry : entries_) {
        if (entry.Column != column || !entry.Selectable || !entry.Item)
            continue;
        nearest = entry.Item;
        if (entry.Bounds.Bottom >= middle)
            break;
    }
    return nearest;
}
