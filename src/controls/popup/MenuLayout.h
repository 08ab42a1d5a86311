#pragma once

#include "controls/popup/QuickMenuItem.h"
#include "controls/popup/QuickMenuProp.h"

/// An entry of a menu window: an item as it was when the window opened, and its place.
struct TQuickItemRect {
    explicit TQuickItemRect(TMenuItem& item);

    TWeak<TMenuItem> Item; ///< An item that dies leaves a gap.
    TRect Bounds;          ///< In the window, before scrolling. Without height if the item is hidden.
    int Column = 0;
    TQuickMenuItemFlags Flags;
    bool Selectable;
    TLineKind LineKind;
};

/// Where the entries of a menu window are: `Add` fills the columns top to bottom, then `Finish` puts them side by side.
/// All coordinates are those of the window before scrolling.
class TMenuLayout {
public:
    struct TColumn {
        int Left = 0;
        int Width = 0;
        int Height = 0; ///< Of its entries together.

        int Right() const { return Left + Width; }
    };

    /// The theme must outlive the layout.
    explicit TMenuLayout(const TQuickMenuProp& prop) : prop_(prop) {}

    bool ShowGutter = true;
    bool ShowArrows = true;

    int GutterWidth() const { return ShowGutter ? prop_.GutterWidth : prop_.NoGutterWidth; }
    int ArrowWidth() const { return ShowArrows ? prop_.ArrowWidth : prop_.NoArrowWidth; }

    /// `size` leaves out the gutter and the arrow. No column grows higher than `maxHeight`, the margins included.
    void Add(TQuickItemRect entry, TPoint size, int maxHeight);
    /// With a positive `equalWidth`, all columns get one width, and no less than that.
    void Finish(int equalWidth);

    /// Of a window that shows all columns.
    TPoint Size() const { return size_; }
    /// Of a window that shows one.
    int SingleColumnWidth() const { return widestColumn_ + SideMargins(); }
    int WidestColumn() const { return widestColumn_; }

    const std::vector<TQuickItemRect>& ItemRects() const { return entries_; }
    const std::vector<TColumn>& Columns() const { return columns_; }
    int ColCount() const { return static_cast<int>(columns_.size()); }

    /// -1 and null for an item that is not here, and for null.
    int IndexOf(const TMenuItem* item) const;
    const TQuickItemRect* Find(const TMenuItem* item) const;

    /// The line between two columns counts to the left one. -1 beyond the last.
    int ColumnAtX(int x) const;
    /// Selectable or not; null if there is none.
    TMenuItem* ItemAt(TPoint at) const;

    // `direction` is -1 or +1, and both wrap round. Null if there is nothing to select.

    /// From no item, the last or the first.
    TMenuItem* NextSelectable(const TMenuItem* item, int direction) const;
    /// The selectable item of the next column that is nearest to the same height.
    TMenuItem* NeighbourColumnItem(const TMenuItem* item, int direction) const;

private:
    int SideMargins() const { return 2 * prop_.FrameWidth + prop_.InnerMargins.Left + prop_.InnerMargins.Right; }
    int EndMargins() const { return prop_.InnerMargins.Top + prop_.InnerMargins.Bottom; }

    const TQuickMenuProp& prop_;
    std::vector<TQuickItemRect> entries_;
    std::vector<TColumn> columns_{1};
    TPoint size_;
    int widestColumn_ = 0;
};
