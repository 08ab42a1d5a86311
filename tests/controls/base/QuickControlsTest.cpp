/*
 * Paints a graphic control and its parent window on the screen and reads the pixels back, for the
 * various combinations of paint flags. The panel is blue on the left and green on the right and
 * the box lies across the border, so a pixel tells whether parent, box or neither was painted
 * there. Tests replace the `Draw` functions, then call `PaintNow` or invalidate and update, and
 * count the paints. The remaining tests cover erasing, mouse enter and leave messages, and dropped
 * files.
 */
#include "controls/QuickControls.h"

#include "bitmaps/ScratchDIB.h"
#include "harness/ToolkitTest.h"

#include <shellapi.h>
#include <shlobj.h>

namespace {

constexpr TColor Red = 0x0000FF;
constexpr TColor Green = 0x00FF00;
constexpr TColor Blue = 0xFF0000;

/// A control of either kind that paints whatever the test says.
template <class Base>
struct TPainted : Base {
    std::function<void()> Draw = [] {};
    int Paints = 0;

    void Fill(const TRect& rect, TColor color) {
        // `this->` is needed because the canvas belongs to a base class that depends on the
        // template argument.
        this->Canvas.Brush.Color = color;
        this->Canvas.FillRect(rect);
    }
    void Paint() override {
        ++Paints;
        Draw();
    }
};
using TBox = TPainted<TQuickGraphicControl>;
using TPanel = TPainted<TExtraQuickCustomControl>;

/// A panel that is blue left of x = 30 and green from there on, with a box across that border.
class QuickControls : public TToolkitTest {
protected:
    // The window is created before the first repaint. The box is made non-opaque, since a panel
    // leaves out its own painting where opaque children cover the painted part.
    QuickControls() {
        Panel.Draw = [this] {
            Panel.Fill({0, 0, 30, 100}, Blue);
            Panel.Fill({30, 0, 100, 100}, Green);
        };
        Box.SetParent(&Panel);
        Panel.Handle();
        Box.ControlStyle.Exclude(csOpaque);
        Repaint(Panel);
    }

    static void Repaint(TControl& control) {
        control.Invalidate();
        control.Update();
    }

    TPanel& Panel = Add<TPanel>(50, 40, 100, 100);
    TBox& Box = Add<TBox>(20, 10, 40, 20);
};

/// What the shell hands over for a drop.
HGLOBAL MakeDrop(const TStringList& files, TPoint at) {
    // The names start right after the header and are not wide characters.
    const DROPFILES header{sizeof header, ToWin32(at), FALSE, FALSE};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    for (const std::string& file : files)
        bytes += file + '\0';
    // A further zero ends the list of names. GHND clears the memory, so the one extra byte
    // supplies it.
    const HGLOBAL drop = GlobalAlloc(GHND, bytes.size() + 1);
    bytes.copy(static_cast<char*>(GlobalLock(drop)), bytes.size());
    GlobalUnlock(drop);
    return drop;
}

bool AcceptsFiles(TWinControl& control) {
    return (GetWindowLongA(control.Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0;
}

TEST_F(QuickControls, PaintNowDrawsAtOnceAndOnlyInsideTheBounds) {
    for (const TQuickPaintFlags flags : {TQuickPaintFlags{}, TQuickPaintFlags{qpOffScreen}}) {
        // The colour differs in the two rounds, so that pixels left by the first cannot pass for
        // the second.
        const TColor color = flags.Empty() ? Red : clBlack;
        Box.QuickFlags = flags;
        // Larger than the box on all sides. The box's column -1 is the panel's 19, which is blue,
        // and column 40 is the panel's 60, which is green.
        Box.Draw = [&] { Box.Fill({-5, -5, 50, 50}, color); };
        Box.PaintNow();
        EXPECT_EQ(Pixel(Box, {0, 0}), color);
        EXPECT_EQ(Pixel(Box, {39, 19}), color);
        EXPECT_EQ(Pixel(Box, {-1, 0}), Blue);
        EXPECT_EQ(Pixel(Box, {0, -1}), Blue);
        EXPECT_EQ(Pixel(Box, {40, 19}), Green);
        EXPECT_EQ(Pixel(Box, {39, 20}), Green);
    }
}

TEST_F(QuickControls, OffScreenPaintingShowsTheParentUnderneathAndArrivesInOnePiece) {
    Box.Draw = [&] { Box.Fill({0, 0, 40, 20}, clBlack); };
    // Leaves the box black on the screen, as a mark of what the next paint does not touch.
    Box.PaintNow();

    Box.QuickFlags = {qpOffScreen, qpParentBackground};
    Box.Draw = [&] {
        Box.Fill({12, 6, 14, 8}, Red);
        // The red fill is still off screen, so the screen shows the old black here.
        EXPECT_EQ(Pixel(Box, {12, 6}), clBlack);
    };
    // In the box's own coordinates this is (8, 5, 15, 9), so (7, 6) must stay black. Column 9 is
    // the panel's 29, the last blue one.
    const RECT part{28, 15, 35, 19};
    InvalidateRect(Panel.Handle(), &part, FALSE);
    // An opaque box covers the whole invalid part, so the panel skips its own painting there. The
    // blue and green must then come from the box's own fetching of its background.
    Box.ControlStyle.Include(csOpaque);
    Panel.Update();
    EXPECT_EQ(Pixel(Box, {7, 6}), clBlack);
    EXPECT_EQ(Pixel(Box, {9, 6}), Blue);
    EXPECT_EQ(Pixel(Box, {10, 6}), Green);
    EXPECT_EQ(Pixel(Box, {12, 6}), Red);
    EXPECT_EQ(Pixel(Box, {14, 8}), Green);
}

TEST_F(QuickControls, OffScreenPaintingLeavesWhatIsAroundTheControlWhenTheClipIsWider) {
    Box.QuickFlags = {qpOffScreen};
    Box.Draw = [&] { Box.Fill({-5, -5, 50, 50}, Red); };
    {
        // This context covers the whole panel and is not clipped to the box, so the control itself
        // has to keep its bitmap within its bounds.
        const TWindowDC dc(Panel.Handle());
        MoveWindowOrigin(dc, Box.BoundsRect().TopLeft());
        Box.Perform(WM_PAINT, reinterpret_cast<WPARAM>(HDC{dc}));
    }
    EXPECT_EQ(Pixel(Box, {0, 0}), Red);
    EXPECT_EQ(Pixel(Box, {39, 19}), Red);
    EXPECT_EQ(Pixel(Box, {-1, 0}), Blue);
    EXPECT_EQ(Pixel(Box, {0, -1}), Blue);
    EXPECT_EQ(Pixel(Box, {40, 19}), Green);
    EXPECT_EQ(Pixel(Box, {39, 20}), Green);
    // These two are the panel's first and last corner, (0, 0) and (99, 99).
    EXPECT_EQ(Pixel(Box, {-20, -10}), Blue);
    EXPECT_EQ(Pixel(Box, {79, 89}), Green);
}

TEST_F(QuickControls, PaintNowDoesNothingWhereNothingShows) {
    Box.Paints = 0;
    // Four situations follow: hidden, beyond the panel's right edge, under a parent without a
    // window, and with no parent.
    Box.SetVisible(false);
    Box.PaintNow();
    Box.SetVisible(true);
    Box.SetLeft(200);
    Box.PaintNow();

    TPanel windowless;
    Box.SetParent(&windowless);
    Box.PaintNow();
    // Painting must not create the parent's window as a side effect.
    EXPECT_EQ(windowless.ExistingHandle(), nullptr);
    // This also detaches the box before `windowless` is destroyed at the end of the test.
    Box.SetParent(nullptr);
    Box.PaintNow();
    EXPECT_EQ(Box.Paints, 0);
}

TEST_F(QuickControls, InvalidateOnlyLeavesThePaintingToTheNextPass) {
    Box.Paints = 0;
    // `PaintNow` then merely marks the area, and the panel's next update paints the box once.
    Box.QuickFlags = {qpInvalidateOnly};
    Box.PaintNow();
    EXPECT_EQ(Box.Paints, 0);
    Panel.Update();
    EXPECT_EQ(Box.Paints, 1);
}

TEST_F(QuickControls, AFailingPaintLeavesNothingBehind) {
    // The loan ends with this statement; the address is kept to recognise the shared bitmap later.
    const TDIB* shared = &*TScratchDIB(40, 20);
    Box.QuickFlags = {qpOffScreen};
    // Fetching the background makes the panel paint, which throws in the middle of the box's own
    // off-screen painting.
    Box.Draw = [&] { Box.GetBackgroundDIB(Box.LocalRect()); };
    Panel.Draw = [] { throw EException("No"); };
    EXPECT_THROW(Box.PaintNow(), EException);

    // Counted after a first failure, so that objects created once and kept do not disturb the
    // comparison.
    const int objects = CountGdiObjects();
    EXPECT_THROW(Box.PaintNow(), EException);
    EXPECT_EQ(CountGdiObjects(), objects);
    EXPECT_FALSE(Box.Canvas.HandleAllocated());
    // Getting the same bitmap again proves that the failed paint gave it back; a bitmap still on
    // loan would not be lent twice.
    EXPECT_EQ(&*TScratchDIB(40, 20), shared);
    // Otherwise a later paint would throw again.
    Panel.Draw = Box.Draw = [] {};
}

TEST_F(QuickControls, TheBackgroundBitmapHoldsTheParentOrWhatTheCanvasShows) {
    Box.Draw = [&] {
        Box.Fill({0, 0, 40, 20}, clBlack);
        // The area is 6 wide and 5 high. The bitmap uses the box's coordinates, so its pixel (11,
        // 5) comes back at (11, 5) in the box.
        TDIB& bitmap = Box.GetBackgroundDIB({8, 4, 6, 5});
        SetPixelV(bitmap.GetMemoryDC(), 11, 5, Red);
        Box.FlushBackgroundDIB({8, 4, 6, 5}, bitmap);
    };
    Box.PaintNow();
    EXPECT_EQ(Pixel(Box, {9, 4}), Blue);
    EXPECT_EQ(Pixel(Box, {11, 5}), Red);
    // The black fill is gone even outside the area asked for: this pixel shows the parent's green.
    EXPECT_EQ(Pixel(Box, {39, 19}), Green);

    // Now the bitmap takes what the canvas already shows, so the black fill survives around the
    // red pixel.
    Box.QuickFlags = {qpBackgroundOnCanvas};
    Box.PaintNow();
    EXPECT_EQ(Pixel(Box, {9, 4}), clBlack);
    EXPECT_EQ(Pixel(Box, {11, 5}), Red);
    EXPECT_EQ(Pixel(Box, {14, 9}), clBlack);
}

TEST_F(QuickControls, AWindowComposesItselfOverItsParentAndUnderItsChildren) {
    auto& child = Add<TPanel>(20, 50, 40, 20);
    child.SetParent(&Panel);
    // Three layers meet here: the panel as background, the child's red band in rows 0 and 1, and
    // the box from column 30 on. Column 9 of the child is the panel's 29, still blue.
    child.QuickFlags = {qpParentBackground, qpOffScreen};
    child.Draw = [&] { child.Fill({0, 0, 40, 2}, Red); };
    Box.SetParent(&child);
    Box.SetBounds(30, 0, 5, 5);
    Box.Draw = [&] { Box.Fill({0, 0, 5, 5}, clBlack); };
    child.Handle();
    Repaint(child);
    EXPECT_EQ(Pixel(child, {9, 2}), Blue);
    EXPECT_EQ(Pixel(child, {10, 2}), Green);
    EXPECT_EQ(Pixel(child, {29, 1}), Red);
    EXPECT_EQ(Pixel(child, {30, 1}), clBlack);

    // Without its own painting the child lacks the red band, and the panel's green shows in its
    // place.
    child.QuickFlags = {qpParentBackground, qpNoPaint};
    Repaint(child);
    EXPECT_EQ(Pixel(child, {29, 1}), Green);
}

TEST_F(QuickControls, AWindowLeavesOutItsOwnPaintingWhereOpaqueChildrenCoverAllThatIsPainted) {
    Box.ControlStyle.Include(csOpaque);
    const auto paints = [&](TQuickPaintFlags flags, const RECT& part) {
        Panel.QuickFlags = flags;
        Panel.Paints = Box.Paints = 0;
        InvalidateRect(Panel.Handle(), &part, FALSE);
        Panel.Update();
        return std::pair(Panel.Paints, Box.Paints);
    };
    for (const TQuickPaintFlags flags : {TQuickPaintFlags{}, TQuickPaintFlags{qpOffScreen}}) {
        // The box covers exactly (20, 10, 60, 30). This part and the smaller one within it need no
        // paint from the panel, but one more column on the left or one more row below does.
        EXPECT_EQ(paints(flags, {20, 10, 60, 30}), std::pair(0, 1));
        EXPECT_EQ(paints(flags, {25, 15, 35, 20}), std::pair(0, 1));
        EXPECT_EQ(paints(flags, {19, 10, 60, 30}), std::pair(1, 1));
        EXPECT_EQ(paints(flags, {20, 10, 60, 31}), std::pair(1, 1));
    }
}

TEST_F(QuickControls, ErasingFollowsTheFlags) {
    Panel.SetColor(Red);
    const auto erase = [&](TQuickPaintFlags flags) {
        Panel.QuickFlags = flags;
        Panel.Paints = 0;
        // Leaves an update pending without erasing, so that `qpUpdateOnErase` has something to
        // paint.
        InvalidateRect(Panel.Handle(), nullptr, FALSE);
        const TWindowDC dc(Panel.Handle());
        EXPECT_EQ(SendMessageA(Panel.Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(HDC{dc}), 0), 1);
        return std::pair(Pixel(Panel, {1, 1}), Panel.Paints);
    };
    // The message is answered with 1 in all three cases. Without flags the old blue stays; one
    // flag fills with the panel's colour, and the other paints the panel at once.
    EXPECT_EQ(erase({}), std::pair(Blue, 0));
    EXPECT_EQ(erase({qpEraseBackground}), std::pair(Red, 0));
    EXPECT_EQ(erase({qpUpdateOnErase}), std::pair(Blue, 1));
}

TEST_F(QuickControls, EnteringAndLeavingReachEnabledControlsAndTheirParents) {
    // Capitals stand for entering and small letters for leaving; B is the box and P the panel.
    std::string log;
    auto enter = [&](TObject* sender) { log += sender == &Box ? "B" : "P"; };
    auto leave = [&](TObject* sender) { log += sender == &Box ? "b" : "p"; };
    Box.OnMouseEnter = Panel.OnMouseEnter = TNotifyEvent::To(enter);
    Box.OnMouseLeave = Panel.OnMouseLeave = TNotifyEvent::To(leave);
    const auto visit = [&] {
        Box.Perform(CM_MOUSEENTER);
        Box.Perform(CM_MOUSELEAVE);
        // Returns the log and empties it for the next visit.
        return std::exchange(log, "");
    };
    // The box is told first, then its parent. A disabled box stays silent but still passes the
    // message on, which gives "Pp".
    EXPECT_EQ(visit(), "BPbp");
    Box.SetEnabled(false);
    EXPECT_EQ(visit(), "Pp");
    Panel.SetEnabled(false);
    EXPECT_EQ(visit(), "");
}

TEST_F(QuickControls, DroppedFilesArriveWholeAndTheDropIsAlwaysFinished) {
    // The second name is longer than MAX_PATH, 260 characters, so a buffer of that fixed size
    // would cut it.
    const TStringList files = {"C:\\b.wav", "C:\\" + std::string(300, 'a'), "C:\\c.wav"};
    int drops = 0;
    auto handler = [&](const TStringList& names, TPoint at) {
        EXPECT_EQ(names, files);
        EXPECT_EQ(at, (TPoint{7, 9}));
        // The second drop fails in the handler, to check that the memory is released even then.
        if (++drops == 2)
            throw EException("No");
    };
    const auto drop = [&] {
        const HGLOBAL data = MakeDrop(files, {7, 9});
        try {
            Panel.Perform(WM_DROPFILES, reinterpret_cast<WPARAM>(data));
        } catch (const EException&) {
        }
        // A freed block is reported as an invalid handle, which shows that the drop was finished.
        EXPECT_EQ(GlobalFlags(data), UINT{GMEM_INVALID_HANDLE});
    };

    EXPECT_FALSE(AcceptsFiles(Panel));
    Panel.SetOnDropFiles(TOnDropFilesEvent::To(handler));
    EXPECT_TRUE(AcceptsFiles(Panel));
    // A new window starts without the setting, so the control has to apply it again.
    Panel.RecreateWnd();
    EXPECT_TRUE(AcceptsFiles(Panel));
    drop();
    drop();
    Panel.SetOnDropFiles({});
    EXPECT_FALSE(AcceptsFiles(Panel));
    // With no handler the drop must still be freed, while the count stays at 2.
    drop();
    EXPECT_EQ(drops, 2);
}

} // namespace
