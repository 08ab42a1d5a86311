/*
 * Lays out, paints and scrolls one window of menu entries. LayoutWindow has to run before the
 * window is shown: it measures the entries into layout_, from which placement, painting, hit
 * testing and selection then read. The bounds in layout_ are unscrolled; scrollPos_ is subtracted
 * on the way to the screen and added to a point that is looked up. Event handlers and calls into
 * the menu may destroy the window, so code that goes on after them tests a weak reference first.
 */
#include "controls/popup/QuickPopupMenuWindow.h"

#include "controls/BtnFrames.h"
#include "controls/NumB.h"
#include "controls/base/OffScreenDC.h"
#include "controls/panels/ScreenArea.h"
#include "controls/popup/MenuItemPainter.h"
#include "support/AllTools.h"
#include "support/WinTools.h"
#include "toolkit/Application.h"
#include "toolkit/FormReader.h"

namespace {

constexpr int ScrollBarBevel = 52;
constexpr int ScrollLine = 50;
constexpr int LinesPerPage = 4;
constexpr int LongestKnob = 128;
constexpr int PressedLightening = 36;

} // namespace

TQuickPopupMenuWindow::TQuickPopupMenuWindow(TQuickPopupMenu& menu, TMenuItem& parentItem, int level,
                                             const TQuickMenuProp& theme)
    : Level(level), ParentItem(&parentItem), Prop(theme), menu_(&menu) {
    TFormReader reader;
    reader.Class<TNumBar>("TNumBar");
    reader.Field("ScrollBar", scrollBar_);
    reader.Handler("ScrollBarChange", Bind<&TQuickPopupMenuWindow::ScrollBarChange>(this));
    reader.Handler("ScrollBarSetKnobWidth", Bind<&TQuickPopupMenuWindow::ScrollBarSetKnobWidth>(this));
    reader.Handler("ScrollBarPaintKnob", Bind<&TQuickPopupMenuWindow::ScrollBarPaintKnob>(this));
    reader.ReadResource(*this, "QuickPopupMenuWindow");
    ControlStyle.Exclude(csCaptureMouse);
}

TQuickPopupMenuWindow::~TQuickPopupMenuWindow() {
    BeginDestruction();
}

void TQuickPopupMenuWindow::CreateParams(TCreateParams& params) const {
    TCustomWPForm::CreateParams(params);
    params.ClassName = "TQuickPopupMenuWindow";
    params.Style = WS_POPUP;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_WINDOWEDGE;
}

void TQuickPopupMenuWindow::WndProc(TMessage& message) {
    switch (message.Msg) {
    // A click on the menu leaves the host's window active, yet the click itself is still
    // delivered.
    case WM_MOUSEACTIVATE: message.Result = MA_NOACTIVATE; break;
    case WM_PAINT: WMPaint(message); break;
    default: TCustomWPForm::WndProc(message);
    }
}

void TQuickPopupMenuWindow::LayoutWindow(TPoint at) {
    SetColor(Prop.BackColor);
    InitShade(scrollBar_->Shade, scrollBar_->Color(), ScrollBarBevel);
    const TRect area = MonitorWorkArea(menu_->PopupPoint).Within(ScreenMargins);
    const bool equalColumns = Level == 0 && menu_->Options().Contains(poSingleColumn);
    const int equalWidth = equalColumns ? menu_->ColumnWidth : 0;

    const TWeak alive(this);
    if (ParentItem) {
        ChooseSideColumns(menu_->Options());
        // The bar's height is set aside before it is known whether there will be a bar, since that
        // depends on how the columns turn out. With 1000 pixels of work area and a bar of 16, the
        // limit is 984.
        MeasureItems(area.Height() - scrollBar_->Height());
    }
    // OnMeasureItem may have destroyed the window or its menu, and PlaceWindow uses both.
    if (!alive || !menu_)
        return;
    layout_.Finish(equalWidth);
    PlaceWindow(at, area);
    UpdateHint();
}

void TQuickPopupMenuWindow::ChooseSideColumns(TQuickPopupOptions options) {
    layout_.ShowGutter = !options.Contains(poHideGutter);
    layout_.ShowArrows = !options.Contains(poHideSubArrows);
    for (const TMenuItem* item : ParentItem->Items()) {
        // The options can only hide a side column that no item needs: one checked or radio item
        // brings the gutter back, and one item with children the arrows. Invisible items count
        // too.
        layout_.ShowGutter |= item->Checked() || item->RadioItem;
        layout_.ShowArrows |= item->Count() > 0;
    }
}

void TQuickPopupMenuWindow::MeasureItems(int maxHeight) {
    Canvas.Font = Prop.Font;
    // Other faces leave less room round their letters.
    const int lineHeight = Canvas.TextHeight("Wg") + (Prop.Font.Name == "Tahoma" ? 0 : 1);

    const TWeak alive(this);
    // A copy, since a handler may add or delete items during the loop. A deleted one reads as null
    // here and is skipped.
    const std::vector<TWeak<TMenuItem>> items(ParentItem->Items().begin(), ParentItem->Items().end());
    for (const TWeak<TMenuItem>& item : items) {
        if (!item)
            continue;
        const TQuickItemRect entry(*item);
        TPoint size;
        if (item->Visible) {
            size = TMenuItemPainter(Canvas, Prop, layout_, entry).MeasureMenuItem(lineHeight);
            item->OnMeasureItem(this, Canvas, size.X, size.Y);
            if (!alive)
                return;
        }
        layout_.Add(entry, size, maxHeight);
        // The item is tested again, because its own handler may have deleted it. Of several
        // selectable defaults the last one wins.
        if (item && item->Default && entry.Selectable)
            selected_ = layout_.IndexOf(item);
    }
}

void TQuickPopupMenuWindow::PlaceWindow(TPoint at, const TRect& area) {
    const bool singleColumn = menu_->Options().Contains(poSingleColumn);
    const int fullWidth = layout_.Size().X;
    const int width = singleColumn ? layout_.SingleColumnWidth() : IntMin(fullWidth, area.Width());
    // One column that is too wide is cut off and gets no bar. Two columns of 900 pixels in all, in
    // a work area of 800, give an overflow of 100.
    const bool scrolls = layout_.ColCount() > 1 && (width < fullWidth || singleColumn);
    // The bar's frame lies on the window's innermost ring.
    const int height = layout_.Size().Y + (scrolls ? scrollBar_->Height() - 1 : 0);

    if (Level == 0 && menu_->PopupAlign == Popup_Left)
        at.X -= width;
    if (Level == 0 && menu_->PopupAlign == Popup_Top)
        at.Y -= height;
    // The inner minimum pulls the window back from the right and bottom edges; the outer maximum
    // then keeps its top left corner inside, even if the window is larger than the area. With a
    // right edge of 800 and a width of 200, 700 becomes 600.
    SetBounds(IntMax(IntMin(at.X, area.Right - width), area.Left), IntMax(IntMin(at.Y, area.Bottom - height), area.Top),
              width, height);
    if (scrolls)
        SetUpScrollBar(fullWidth - width);
}

void TQuickPopupMenuWindow::SetUpScrollBar(int overflow) {
    TNumBar& bar = *scrollBar_;
    bar.SetRange(0, overflow);
    bar.LineSize = menu_->ColumnWidth == 0 ? ScrollLine : layout_.WidestColumn() + Prop.ColumnGap;
    bar.PageSize = LinesPerPage * bar.LineSize;
    const int inset = Prop.FrameWidth - 1;
    // The bar begins where the bottom frame would be without it. With a frame of 3, a bar of 16
    // and a layout of H pixels, the window is H + 15 high and the bar's top is at H + 15 - 2 - 16
    // = H - 3, so ItemArea keeps its height.
    bar.SetBounds(inset, Height() - inset - bar.Height(), Width() - 2 * inset, bar.Height());
    bar.SetVisible(true);
}

void TQuickPopupMenuWindow::ShowInactive() {
    const TWeak alive(this);
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    if (alive)
        SetVisible(true);
}

void TQuickPopupMenuWindow::SetOpacity(std::uint8_t opacity) {
    SetAlphaBlendValue(opacity);
    SetAlphaBlend(opacity < 255);
}

void TQuickPopupMenuWindow::CloseMenuWindow(std::unique_ptr<TQuickPopupMenuWindow> window) {
    // Without a window handle both sides could be null and would count as equal, hence the
    // separate test of GetCapture.
    if (window->scrollBar_->MouseCapture() || (GetCapture() && GetCapture() == window->ExistingHandle()))
        ReleaseCapture();
    window->Close();
    Release(std::move(window));
}

void TQuickPopupMenuWindow::WindowDestroying() {
    // Windows takes it along with the host's window. The menu must not go on taking keys unseen.
    if (menu_)
        menu_->CloseWindow(this);
}

void TQuickPopupMenuWindow::CMRelease() {
    TCustomWPForm::CMRelease();
    // The move that Windows reports for a vanished window is not the user's.
    FlushMouseMoveMessage(nullptr);
}

void TQuickPopupMenuWindow::WMPaint(const TMessage& message) {
    const TPaintDC dc(Handle(), message);
    const TSavedDC saved(dc);
    if (scrollBar_->Visible())
        ExcludeRect(dc, scrollBar_->BoundsRect());
    const TOffScreenDC buffer(dc);
    PaintWithControls(*this, buffer);
    buffer.Present();
}

void TQuickPopupMenuWindow::Paint() {
    TRect ring = GetClientRect();
    Canvas.Brush = {Prop.FrameColor, bsSolid};
    for (int count = 0; count < Prop.FrameWidth; ++count) {
        Canvas.FrameRect(ring);
        InflateRectBy(ring, -1, -1);
    }

    const TSavedDC dc(Canvas.Handle());
    // The frame is drawn by now. The clip keeps entries that are scrolled partly out of view off
    // it and off the bar.
    ClipToRect(dc, ItemArea());
    PaintColumns(dc, Canvas.ClipRect());
}

void TQuickPopupMenuWindow::PaintColumns(HDC dc, const TRect& clip) {
    FillRectFast(dc, clip, Prop.BackColor);
    for (int column = 1; column < layout_.ColCount(); ++column) {
        const int left = layout_.Columns()[column].Left - scrollPos_;
        FillRectFast(dc, {left - Prop.ColumnGap, clip.Top, left, clip.Bottom}, Prop.FrameColor);
    }

    const TWeak alive(this);
    for (const TQuickItemRect& entry : layout_.ItemRects()) {
        const TRect rect = Scrolled(entry.Bounds);
        // An entry whose item has died is left as plain background, which also wipes off its
        // highlight.
        if (entry.Item && entry.Item->Visible && !RectIsEmpty(rect) && RectsOverlap(rect, clip))
            TMenuItemPainter(Canvas, Prop, layout_, entry).PaintItem(rect, entry.Item == Selected());
        if (!alive)
            return;
    }
}

TRect TQuickPopupMenuWindow::ItemArea() const {
    TRect area = GetClientRect();
    InflateRectBy(area, -Prop.FrameWidth, -Prop.FrameWidth);
    if (scrollBar_->Visible())
        area.Bottom = scrollBar_->Top();
    return area;
}

TRect TQuickPopupMenuWindow::Scrolled(TRect rect) const {
    OffsetRectBy(rect, -scrollPos_, 0);
    return rect;
}

TRect TQuickPopupMenuWindow::ItemRect(const TMenuItem& item) const {
    const TQuickItemRect* entry = layout_.Find(&item);
    return entry ? Scrolled(entry->Bounds) : TRect{};
}

TMenuItem* TQuickPopupMenuWindow::ItemAtPoint(TPoint at) const {
    const TRect area = ItemArea();
    const bool onFrame = at.X < area.Left || at.X >= area.Right || at.Y < area.Top;
    return onFrame ? nullptr : layout_.ItemAt({at.X + scrollPos_, at.Y});
}

void TQuickPopupMenuWindow::SelectItem(TMenuItem* item) {
    const TWeak alive(this);
    // Each is painted by itself: together they would take along everything that lies between them.
    if (const int former = std::exchange(selected_, layout_.IndexOf(item)); former != selected_) {
        // selected_ already holds the new index, so the former entry is painted without its
        // highlight.
        RepaintEntry(former);
        if (alive)
            RepaintEntry(selected_);
    }
    if (alive)
        UpdateHint();
}

void TQuickPopupMenuWindow::MoveSelection(TMenuItem* item) {
    if (!item || item == Selected())
        return;
    const TWeak alive(this);
    const TWeak target(item);
    // Scrolling comes first, as it closes the submenus above this window. If the item dies on the
    // way, SelectItem gets null.
    ScrollIntoView(*item);
    if (alive && menu_)
        menu_->SetHoverWindow(*this);
    if (alive)
        SelectItem(target);
}

void TQuickPopupMenuWindow::RepaintEntry(int index) {
    if (index < 0 || !ExistingHandle())
        return;
    const RECT rect = ToWin32(Scrolled(layout_.ItemRects()[index].Bounds));
    InvalidateRect(Handle(), &rect, FALSE);
    Update();
}

void TQuickPopupMenuWindow::UpdateHint() {
    const TMenuItem* item = Selected();
    if (!item || item->Hint == Hint)
        return;
    Hint = GetLongHint(item->Hint);
    if (Visible())
        Application().SetHint(Hint);
}

void TQuickPopupMenuWindow::ScrollBy(int pixels) {
    if (scrollBar_->Visible())
        ScrollTo(scrollBar_->Position() + pixels);
}

void TQuickPopupMenuWindow::ScrollIntoView(const TMenuItem& item) {
    const TQuickItemRect* entry = layout_.Find(&item);
    if (!entry || !scrollBar_->Visible())
        return;
    const int left = entry->Bounds.Left + Prop.InnerMargins.Left - Prop.FrameWidth;
    // The right edge keeps twice the inner margin free. With a margin of 4, a frame of 1, an entry
    // that ends at 300 and a view of 250, right is 307 and the window scrolls to 57. The entry
    // then ends at 243, in an area that ends at 251.
    const int right = entry->Bounds.Right + 2 * Prop.InnerMargins.Left - Prop.FrameWidth;
    const int view = ItemArea().Width();
    if (left <= scrollPos_)
        ScrollTo(left);
    else if (right >= scrollPos_ + view)
        ScrollTo(right - view);
}

void TQuickPopupMenuWindow::ScrollTo(int position) {
    scrollBar_->SetPosition(position);
    ScrollBarChange(scrollBar_);
}

void TQuickPopupMenuWindow::ScrollBarChange(TObject*) {
    const TWeak alive(this);
    // Submenus stand beside entries that are about to move. They are closed even if the position
    // turns out to be the same.
    if (menu_)
        menu_->CloseSubmenusAbove(*this);
    if (!alive)
        return;

    const int former = std::exchange(scrollPos_, scrollBar_->GetDisplayPosition());
    if (former == scrollPos_ || !ExistingHandle())
        return;
    // Frame and bar stay put, since only ItemArea moves. From 100 to 150 the contents go 50 pixels
    // to the left, and the strip uncovered on the right is repainted.
    const RECT area = ToWin32(ItemArea());
    // The pixels of a layered window cannot be moved.
    if (AlphaBlend())
        InvalidateRect(Handle(), &area, FALSE);
    else
        ScrollWindowEx(Handle(), former - scrollPos_, 0, &area, &area, nullptr, nullptr, SW_INVALIDATE);
}

void TQuickPopupMenuWindow::ScrollBarSetKnobWidth(TObject*, int& knobWidth) {
    // The knob does not show how much is visible: a track of 400 gives 102, and one of 600 would
    // give 152 but is cut to 128.
    knobWidth = IntMin(LongestKnob, scrollBar_->TrackLength() / 4 + 2);
}

void TQuickPopupMenuWindow::ScrollBarPaintKnob(TObject*, TCanvas& canvas, const TRect& rect, int drawWhat, int state) {
    const TColor color = scrollBar_->Color();
    FrameAndFill(canvas, rect, clBlack, state > 0 ? ShiftColor(color, PressedLightening) : color);
    if (drawWhat >= 0)
        DrawTriangle(canvas.Handle(), (rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2, BarArrowSize,
                     static_cast<TTriangleDirection>(drawWhat), clBlack);
}
