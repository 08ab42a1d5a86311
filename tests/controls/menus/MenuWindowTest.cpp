/*
 * Checks the layout, scrolling and painting of menu windows to the pixel. Each test fills the
 * menu, sets sizes or theme colours, and then measures from steps that run while the menu is open,
 * since Window() needs an open one. Where fonts would make the numbers vary, item sizes are fixed
 * through OnMeasureItem. ItemRect gives client coordinates with the scrolling already taken off.
 */
#include "controls/NumB.h"
#include "controls/menus/MenuTest.h"
#include "controls/panels/ScreenArea.h"

namespace {

class MenuWindow : public TMenuTest {
protected:
    /// Gives every item so far this size, before the gutter and the arrow column are added.
    void FixItemSize(TPoint size) {
        itemSize_ = size;
        for (TMenuItem* item : Menu->Items().Items())
            item->OnMeasureItem = Bind<&MenuWindow::Measure>(this);
    }

    TRect Rect(const std::string& caption) { return Window().ItemRect(Item(caption)); }
    TNumBar& Bar() const { return Window().ScrollBar(); }

    std::vector<TColor> Pixels(const TRect& rect) const {
        std::vector<TColor> pixels;
        for (int y = rect.Top; y < rect.Bottom; ++y)
            for (int x = rect.Left; x < rect.Right; ++x)
                pixels.push_back(Pixel(Window(), {x, y}));
        return pixels;
    }

    // The gutter takes 16 and the arrow column 17. Hidden, they shrink to 3 and 8.
    static constexpr int SideColumns = 16 + 17;
    const TRect Work = MonitorWorkArea(PopupPoint);

private:
    void Measure(TObject*, TCanvas&, int& width, int& height) {
        width = itemSize_.X;
        height = itemSize_.Y;
    }

    TPoint itemSize_;
};

TEST_F(MenuWindow, EachKindOfEntryHasItsHeightAndTheWidestSetsTheWidth) {
    Fill({"&Reset", "-", "Hidden but by far the longest of all", "-Group", "-A heading that is cut short"});
    Item("Hidden but by far the longest of all").Visible = false;
    Item("-A heading that is cut short").Flags = {qmfEndEllipsis};
    Item("&Reset").ShortCut = scCtrl | 'R';
    TCanvas canvas;
    canvas.Font = DefaultMenuProp().Font;
    const int line = canvas.TextHeight("Wg");
    const int text = canvas.TextWidth("ResetCtrl+R") + 20;

    Run({[&] {
        EXPECT_EQ(Rect("&Reset"), (TRect{2, 2, 2 + text + SideColumns, 2 + line + 5}));
        EXPECT_EQ(Rect("-").Height(), 7);
        EXPECT_EQ(Rect("-Group").Top, Rect("-").Bottom);
        EXPECT_EQ(Rect("-Group").Height(), line + 3);
        // Text rows of line + 5, line + 3 and line + 3, a separator of 7 and a frame of 2 above
        // and below make 3 * line + 22. The hidden item and the heading with an ellipsis add no
        // width.
        EXPECT_EQ(Window().BoundsRect(), (TArea{150, 150, text + SideColumns + 4, 3 * line + 22}.Rect()));
        EXPECT_EQ(GetActiveWindow(), Form.Handle());
    }});

    Menu->SetOptions({poHideGutter, poHideSubArrows});
    Run({[&] { EXPECT_EQ(Rect("&Reset").Width(), text + 3 + 8); }});
    // A radio mark needs its gutter, so 16 comes back in place of 3.
    Item("&Reset").RadioItem = true;
    Run({[&] { EXPECT_EQ(Rect("&Reset").Width(), text + 16 + 8); }});
}

TEST_F(MenuWindow, OnlyTheLastColumnGrowsToTheLeastWidthAndTheFrameHitsNothing) {
    Fill({"A1", "A2", "B1"});
    Item("B1").Break = mbBarBreak;
    // The side columns bring the items to a width of 50: the first column spans 2 to 52, the bar
    // takes one pixel and B1 starts at 53. B1 alone grows, up to the frame at 200 - 2.
    FixItemSize({50 - SideColumns, 20});
    DefaultMenuProp().MinWidth = 200;

    Run({[&] {
        EXPECT_EQ(Rect("B1"), (TRect{53, 2, 198, 22}));
        // Right and bottom edges are exclusive, but x 52, the bar's own pixel, still counts as A2.
        // The frame and the space below B1 find nothing.
        const std::pair<TPoint, std::string> cases[] = {
            {{2, 2}, "A1"}, {{52, 22}, "A2"}, {{53, 21}, "B1"}, {{197, 2}, "B1"},
            {{1, 9}, ""},   {{9, 1}, ""},     {{198, 9}, ""},   {{60, 22}, ""},
        };
        for (const auto& [at, caption] : cases) {
            const TMenuItem* item = Window().ItemAtPoint(at);
            EXPECT_EQ(item ? item->Caption : "", caption) << at.X << ", " << at.Y;
        }
    }});
}

TEST_F(MenuWindow, StaysInsideTheWorkAreaAndEndsAColumnBeforeItWouldNotFit) {
    FillNumbered(3);
    const int room = Work.Height() - 13 - 17 - 2;
    const TStep openInCorner = [&] { Menu->Popup({Work.Right - 1, Work.Bottom - 1}); };
    // Three entries of room / 3 just fit, and one pixel more on each does not. With a room of
    // 1000, 3 * 333 is 999 but 3 * 334 is 1002, so a second column begins.
    for (const auto& [height, columns] : {std::pair{room / 3, 1}, {room / 3 + 1, 2}}) {
        FixItemSize({40, height});
        Steer(openInCorner, {[&, expected = columns] {
                  EXPECT_EQ(Window().Layout().ColCount(), expected);
                  EXPECT_EQ(Window().BoundsRect().Right, Work.Right - 1);
                  EXPECT_EQ(Window().BoundsRect().Bottom, Work.Bottom - 12);
                  EXPECT_FALSE(Bar().Visible());
              }});
    }
}

TEST_F(MenuWindow, TheScrollBarCoversAnOverflowOfExactlyItsDesignedRange) {
    Fill({"A", "B"});
    Item("B").Break = mbBreak;
    FixItemSize({10, 20});
    // The window gets no wider than the work area less 2, so exactly 100 pixels are left to
    // scroll.
    DefaultMenuProp().MinWidth = Work.Width() - 2 + 100;
    Run({[&] {
        EXPECT_TRUE(Bar().Visible());
        EXPECT_EQ(Bar().MoveMax(), 100);
        EXPECT_EQ(Bar().Color(), DefaultMenuProp().BackColor);
        // The row of items ends at 2 + 20, and the bar lies below it, one pixel inside the window
        // on either side.
        EXPECT_EQ(Bar().BoundsRect(), (TRect{1, 22, Work.Width() - 3, 39}));
    }});
}

TEST_F(MenuWindow, ASingleColumnWindowScrollsByEqualColumns) {
    Fill({"A", "B", "C"});
    Item("B").Break = Item("C").Break = mbBreak;
    Menu->SetOptions({poSingleColumn});
    Menu->ColumnWidth = 120;
    Run({Keys({VK_DOWN, VK_RIGHT}), [] { SendMouse(MOUSEEVENTF_WHEEL, WHEEL_DELTA); },
         [&] {
             // The column's 120 and a frame of 2 on each side. A scroll step adds the pixel
             // between columns, and as B lies at 2 + 121 unscrolled, a left edge of 2 means one
             // whole step.
             EXPECT_EQ(Window().Width(), 124);
             EXPECT_EQ(Bar().LineSize, 121);
             EXPECT_EQ(Rect("B").Left, 2);
         }});
}

TEST_F(MenuWindow, HundredsOfEntriesAreReachedByKeysWheelAndScrollBar) {
    FillNumbered(500);
    FixItemSize({200, 18});
    MovePointer({0, 0}); // The menu covers nearly all of the screen.
    const TStep pointAtRightArrow = [&] { MovePointer(Bar().ClientToScreen({Bar().Width() - 5, 5})); };
    // On the track just before the arrow. A press here scrolls far enough to bring Entry 499 into
    // view.
    const TStep pointAtTrackEnd = [&] { MovePointer(Bar().ClientToScreen({Bar().Width() - 30, 5})); };
    const auto expectScroll = [&](int expected) -> TStep {
        return [=, this] { EXPECT_EQ(Window().ScrollPos(), expected); };
    };
    // The bar's position jumps at once while the window follows smoothly, so the scroll is
    // compared only when both agree.
    const TStep glide = Until([&] { return Window().ScrollPos() == Bar().Position(); });

    // Up with nothing selected goes to the last entry, and Down wraps to the first, back at 0. A
    // wheel notch scrolls by 120 and the arrow adds 50, hence 170.
    Run({Keys({VK_UP}), [&] { EXPECT_EQ(Rect("Entry 499").Right, Window().Width() - 2); }, Keys({VK_DOWN}),
         expectScroll(0), PointAt("Entry 1"), [] { SendMouse(MOUSEEVENTF_WHEEL, -WHEEL_DELTA); }, expectScroll(120),
         pointAtRightArrow, LeftClick(), glide, expectScroll(170), pointAtTrackEnd, LeftClick(), glide,
         PointAt("Entry 499"), LeftClick()});
    EXPECT_EQ(Clicked, TCaptions{"Entry 499"});
}

TEST_F(MenuWindow, AnOpaqueWindowScrollsByMovingItsPixels) {
    Fill({"A", "B", "C"});
    Item("B").Break = Item("C").Break = mbBreak;
    Item("B").Default = true;
    Menu->SetOptions({poSingleColumn});
    DefaultMenuProp().AlphaValue = 255;
    const auto shown = [&] {
        Window().Update();
        return Pixels(Window().GetClientRect());
    };
    Run({[&] {
        for (const int step : {17, 30, -9}) {
            const auto before = shown();
            Window().ScrollBy(step);
            RECT stale;
            // Must be asked before shown() paints the strip: only the columns that the scroll
            // uncovered may be stale, the rest having been moved.
            GetUpdateRect(Window().Handle(), &stale, FALSE);
            EXPECT_EQ(FromWin32(stale).Width(), std::abs(step));
            const auto scrolled = shown();
            Window().Invalidate();
            // A full repaint must give the same picture as the moved pixels, and not the one from
            // before the scroll.
            EXPECT_TRUE(scrolled == shown() && scrolled != before) << step;
        }
    }});
}

TEST_F(MenuWindow, PaintsEachStateInItsColours) {
    Fill({"Plain", "Default", "Selected", "-", "-Group", "Checked", "Auto", "Parent"});
    Fill(Item("Parent"), {"Child"});
    Item("Default").Default = true;
    Item("Checked").SetChecked(true);
    Item("Auto").AutoCheck = true;
    TQuickMenuProp& theme = DefaultMenuProp();
    theme.FrameColor = 0x0000FF;
    theme.AlphaValue = 255;

    const auto corner = [&](const char* caption) { return Pixel(Window(), Rect(caption).TopLeft()); };
    const auto darkestMark = [&](const char* caption, int left) {
        // The lowest colour value stands for the darkest, so an unmarked gutter yields the back
        // colour.
        return std::ranges::min(Pixels({left, Rect(caption).Top, left + 16, Rect(caption).Bottom}));
    };
    // The menu opens on its default item. Down moves the selection off it, so that its own tint
    // shows.
    Run({Expect({"Default"}), Keys({VK_DOWN}), [&] {
             EXPECT_EQ(Pixels({0, 5, 3, 6}), (std::vector<TColor>{0x0000FF, 0x0000FF, theme.BackColor}));
             EXPECT_EQ(corner("Default"), BlendColors(theme.SelectColor, theme.BackColor, 32));
             EXPECT_EQ(corner("Selected"), theme.SelectColor);
             EXPECT_EQ(corner("-Group"), theme.SeparatorColor);
             EXPECT_EQ(Pixel(Window(), Rect("-").TopLeft() + TPoint{0, 3}), theme.SeparatorColor);
             EXPECT_EQ(darkestMark("Plain", 2), theme.BackColor);
             EXPECT_LT(darkestMark("Auto", 2), theme.BackColor);
             EXPECT_LT(darkestMark("Checked", 2), darkestMark("Auto", 2));
             EXPECT_EQ(darkestMark("Parent", Rect("Parent").Right - 16), theme.TextColor);
         }});
}

TEST_F(MenuWindow, ASelectionChangeRepaintsTwoItemsHoweverFarApart) {
    FillNumbered(10);
    TCaptions drawn;
    auto draw = [&](TObject* item, TCanvas&, const TRect&, TOwnerDrawState state) {
        drawn.push_back(static_cast<TMenuItem*>(item)->Caption + (state.Contains(odSelected) ? " selected" : ""));
    };
    for (TMenuItem* item : Menu->Items().Items())
        item->OnAdvancedDrawItem = decltype(item->OnAdvancedDrawItem)::To(draw);

    Run({Keys({VK_DOWN}), [&] {
             // Forgets the first paint. MoveSelection has drawn by the time it returns, the old
             // item first.
             drawn.clear();
             Window().MoveSelection(&Item("Entry 9"));
             EXPECT_EQ(drawn, (TCaptions{"Entry 0", "Entry 9 selected"}));
         }});
}

} // namespace
