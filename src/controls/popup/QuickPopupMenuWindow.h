#pragma once

#include "controls/panels/CustomWPForm.h"
#include "controls/popup/MenuLayout.h"
#include "controls/popup/QuickPopupMenu.h"

class TNumBar;

/// Shows one level of an open `TQuickPopupMenu`: the children of one item, in columns that fit the screen's height,
/// with a scroll bar if they do not fit its width. It is never active and takes no input; the menu's loop steers it.
/// It is laid out once, and outlives its menu's closing by one posted message.
class TQuickPopupMenuWindow : public TCustomWPForm {
public:
    TQuickPopupMenuWindow(TQuickPopupMenu& menu, TMenuItem& parentItem, int level, const TQuickMenuProp& theme);
    ~TQuickPopupMenuWindow() override;

    const int Level;                   ///< 0 for the root window.
    const TWeak<TMenuItem> ParentItem; ///< Whose children it shows.
    TWeak<TMenuItem> OpenItem;         ///< The entry whose submenu was opened last.
    TQuickMenuProp Prop;

    TNumBar& ScrollBar() const { return *scrollBar_; }
    const TMenuLayout& Layout() const { return layout_; }

    /// Applies the theme, measures the items and puts the window's corner as near to `at` as the work area allows.
    void LayoutWindow(TPoint at);
    void ShowInactive();
    void SetOpacity(std::uint8_t opacity);
    /// Hides a window that has left its menu's stack, and releases it.
    static void CloseMenuWindow(std::unique_ptr<TQuickPopupMenuWindow> window);

    /// In client coordinates, as scrolled. Separators and disabled items count.
    TMenuItem* ItemAtPoint(TPoint at) const;
    /// Empty for an item that is not here.
    TRect ItemRect(const TMenuItem& item) const;

    TMenuItem* Selected() const { return selected_ < 0 ? nullptr : layout_.ItemRects()[selected_].Item.Get(); }
    /// Highlights an item, or none, and shows its hint.
    void SelectItem(TMenuItem* item);
    /// As the keyboard selects: also scrolls to the item and makes this the hovered window. Null does nothing.
    void MoveSelection(TMenuItem* item);

    int ScrollPos() const { return scrollPos_; }
    /// Does nothing in a window without a scroll bar.
    void ScrollBy(int pixels);

protected:
    void CreateParams(TCreateParams& params) const override;
    void WndProc(TMessage& message) override;
    void WindowDestroying() override;
    void Paint() override;
    void CMRelease() override;

private:
    void ChooseSideColumns(TQuickPopupOptions options);
    void MeasureItems(int maxHeight);
    void PlaceWindow(TPoint at, const TRect& area);
    void SetUpScrollBar(int overflow);

    void WMPaint(const TMessage& message);
    void PaintColumns(HDC dc, const TRect& clip);
    void RepaintEntry(int index);
    void UpdateHint();

    void ScrollIntoView(const TMenuItem& item);
    void ScrollTo(int position);
    /// The part of the client area that scrolls.
    TRect ItemArea() const;
    TRect Scrolled(TRect rect) const;
    void ScrollBarChange(TObject* sender);
    void ScrollBarSetKnobWidth(TObject* sender, int& knobWidth);
    void ScrollBarPaintKnob(TObject* sender, TCanvas& canvas, const TRect& rect, int drawWhat, int state);

    TWeak<TQuickPopupMenu> menu_;
    TNumBar* scrollBar_ = nullptr;
    TMenuLayout layout_{Prop};
    int selected_ = -1; ///< An index, so that the highlight can be wiped off an item that has died.
    int scrollPos_ = 0;
};
