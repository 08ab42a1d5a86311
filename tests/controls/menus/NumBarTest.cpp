/*
 * Checks how a bar's position follows its knob, track, arrows, keys and relative drags. The
 * fixture's bar is 200 long and starts with a range of 0 to 100, and counters on OnChange and
 * OnRelease show how often each is reported. Messages are sent straight to the bar's window, so a
 * result can be read right after; only smoothing and arrow repeats take time and need PumpUntil. A
 * press may end by its release, a lost capture, a cancelled mode or the bar's destruction, and the
 * tests look for timers, captures and second reports left behind.
 */
#include "controls/NumB.h"
#include "controls/QuickPopup.h"
#include "controls/base/Probes.h"
#include "controls/common/DragPointer.h"
#include "controls/timers/DelayedCall.h"
#include "harness/ToolkitTest.h"

#include <algorithm>
#include <climits>

namespace {

class NumBar : public TToolkitTest {
protected:
    NumBar() {
        Bar.OnChange = Changes.Event();
        Bar.OnRelease = Releases.Event();
    }

    void Key(WORD key, UINT message = WM_KEYDOWN) { SendMessageA(Bar.Handle(), message, key, 0); }
    void Press(TPoint at) { Mouse(Bar, WM_LBUTTONDOWN, at, MK_LBUTTON); }
    void DragTo(TPoint at) { Mouse(Bar, WM_MOUSEMOVE, at, MK_LBUTTON); }
    void Release() { Mouse(Bar, WM_LBUTTONUP, {}); }

    // Keeps the length of 200, so that positions fall alike on both axes.
    void MakeVertical() {
        Bar.SetOrientation(trVertical);
        Bar.SetBounds(10, 10, 17, 200);
    }

    void Repaint() {
        Bar.Invalidate();
        Bar.Update();
    }

    TNumBar& Bar = Add<TNumBar>(10, 10, 200, 17);
    TEventCounter Changes;
    TEventCounter Releases;
};

TEST_F(NumBar, TheKnobTravelsFromEndToEndBetweenTheArrows) {
    EXPECT_EQ(Bar.Knob().BoundsRect(), (TRect{0, 0, 22, 17}));
    // Clamped to the maximum of 100, which puts the knob at 200 - 22 = 178.
    Bar.SetPosition(1000);
    EXPECT_EQ(Bar.Knob().BoundsRect(), (TRect{178, 0, 200, 17}));

    Bar.SetOptions({});
    MakeVertical();
    // The arrows are 23 long and the knob overlaps them by one pixel, so with arrows it travels
    // from 22 to 156.
    EXPECT_EQ(Bar.ArrowButtons()[1]->BoundsRect(), (TRect{0, 177, 17, 200}));
    EXPECT_EQ(Bar.Knob().BoundsRect(), (TRect{0, 156, 17, 178}));

    Bar.SetMoveMin(10);
    Bar.SetMoveMax(50);
    // Halfway between 10 and 50, and so halfway along the 134 pixels of travel: 22 + 67 = 89.
    Bar.SetPosition(30);
    EXPECT_EQ(Bar.Knob().Top(), 89);
    EXPECT_EQ(Changes.Count, 0);
}

TEST_F(NumBar, ARangeOfOneValueDisablesItAndPullsThePositionIn) {
    Bar.SetOptions({});
    // A maximum below the minimum is raised to it. The position of 0 is then out of range and
    // moves to 7, which is reported as a change, unlike a position set by code.
    Bar.SetRange(7, 3);
    EXPECT_EQ(Bar.Max(), 7);
    EXPECT_EQ(Bar.Position(), 7);
    EXPECT_EQ(Changes.Count, 1);
    EXPECT_FALSE(Bar.Enabled() || Bar.Knob().Visible() || Bar.ArrowButtons()[0]->Visible());

    Bar.SetMax(9);
    EXPECT_TRUE(Bar.Enabled() && Bar.Knob().Visible() && Bar.ArrowButtons()[0]->Visible());
}

TEST_F(NumBar, KeysStepClampAndWrapInAnyRange) {
    struct TCase {
        int Min, Max, From;
        bool Endless;
        WORD Key;
        int To;
    };
    // With a LineSize of 3, 8 + 3 = 11 in the ten values of 0 to 9 wraps to 1, and 1 - 3 = -2
    // wraps to 8. Insert goes to the middle, where -1.5 becomes -1. Up does nothing on a
    // horizontal bar. The rows at the limits of int fail if a sum or a range is worked out in an
    // int that overflows.
    const TCase cases[] = {
        {0, 100, 50, false, VK_PRIOR, 40},
        {0, 100, 95, false, VK_NEXT, 100},
        {0, 100, 50, false, VK_HOME, 0},
        {0, 100, 50, false, VK_END, 100},
        {0, 100, 50, false, VK_UP, 50},
        {-5, 2, 2, false, VK_INSERT, -1},
        {0, 9, 8, true, VK_RIGHT, 1},
        {0, 9, 1, true, VK_LEFT, 8},
        {INT_MAX - 2, INT_MAX, INT_MAX, false, VK_INSERT, INT_MAX - 1},
        {INT_MIN, INT_MAX, INT_MAX - 1, false, VK_RIGHT, INT_MAX},
        {INT_MIN, INT_MAX, INT_MIN, true, VK_LEFT, INT_MAX - 2},
    };
    Bar.LineSize = 3;
    for (const TCase& test : cases) {
        Bar.SetOptions(test.Endless ? TNumBarOptions{nbEndless, nbShowNumber} : TNumBarOptions{nbShowNumber});
        Bar.SetRange(test.Min, test.Max);
        Bar.SetPosition(test.From);
        // SetRange may have pulled the position in, and that change must not count for the key.
        Changes.Count = 0;
        Key(test.Key);
        EXPECT_EQ(Bar.Text(), std::to_string(test.To)) << test.Key;
        EXPECT_EQ(Changes.Count, test.From != test.To) << test.Key;
    }
}

// The loss of focus reports the release of a key that is down, and the key's own release reported it again.
TEST_F(NumBar, AKeyIsReleasedOnceByItsReleaseOrByTheLossOfFocus) {
    Bar.SetFocus();
    Key(VK_RIGHT);
    // The release of another key must not count for the one held down.
    Key(VK_UP, WM_KEYUP);
    Key(VK_RIGHT, WM_KEYUP);
    Form.SetFocus();
    EXPECT_EQ(Releases.Count, 1);

    Bar.SetFocus();
    Key(VK_RIGHT);
    Form.SetFocus();
    EXPECT_EQ(Releases.Count, 2);
    // The loss of focus has already reported this key, so its late release adds nothing.
    Bar.SetFocus();
    Key(VK_RIGHT, WM_KEYUP);
    EXPECT_EQ(Releases.Count, 2);
}

// The knob's length hangs on the client size alone, so a move must not ask for it, nor a resize twice.
TEST_F(NumBar, TheKnobLengthIsAskedForOnceForEachNewClientSize) {
    int asked = 0;
    auto lengthen = [&](TObject*, int& length) {
        ++asked;
        length = 40;
    };
    Bar.OnSetKnobWidth = TSetKnobWidth::To(lengthen);
    Bar.SetBounds(30, 40, 200, 17);
    EXPECT_EQ(asked, 0) << "a move";
    Bar.SetBounds(30, 40, 150, 20);
    EXPECT_EQ(asked, 1) << "a resize";
    // The border leaves the bounds alone but shrinks the client area, which the knob is fitted to.
    Bar.SetBorderStyle(bsSingle);
    EXPECT_EQ(asked, 2) << "a border";
    EXPECT_EQ(Bar.Knob().BoundsRect(), (TRect{0, 0, 40, Bar.ClientHeight()}));
}

TEST_F(NumBar, GrabbingTheKnobChangesNothingUntilThePointerMoves) {
    // A pixel can stand for many values: -100'000 to 100'000 over 178 pixels is more than 1100 for
    // each. A position worked out from the knob's place would shift at the grab, so a move across
    // the axis must keep exactly max / 3. With INT_MAX even the width of the range exceeds an int.
    for (const int max : {100, 100'000, INT_MAX}) {
        Bar.SetRange(-max, max);
        Bar.SetPosition(max / 3);
        const TPoint grab{Bar.Knob().Left() + 3, 5};
        const int left = Bar.Knob().Left();
        Press(grab);
        DragTo(grab + TPoint{0, 4});
        EXPECT_EQ(Bar.Position(), max / 3);
        DragTo(grab + TPoint{20, 0});
        EXPECT_EQ(Bar.Knob().Left(), left + 20);
        DragTo({30'000, 0});
        EXPECT_EQ(Bar.Position(), max);
        Release();
    }
    EXPECT_EQ(Releases.Count, 3);
}

TEST_F(NumBar, APressOnTheTrackCentresTheKnobAndADragNeverWraps) {
    Bar.SetOptions({nbEndless, nbHideArrows});
    MakeVertical();
    // The knob's top goes to 100 - 11 = 89, half of the 178 pixels of travel.
    Press({5, 100});
    EXPECT_EQ(Bar.Position(), 50);
    // Past the end the drag stops at the maximum, although nbEndless lets keys wrap.
    DragTo({5, 210});
    EXPECT_EQ(Bar.Position(), 100);

    // Losing the capture ends the drag and reports the release, so the next move is only a pointer
    // passing by.
    ReleaseCapture();
    DragTo({5, 20});
    EXPECT_EQ(Bar.Position(), 100);
    EXPECT_EQ(Releases.Count, 1);
}

TEST_F(NumBar, SurvivesATrackWithoutTravelAndATravelWithoutValues) {
    Press({100, 5});
    // The knob now fills the track in the middle of a press. With no travel left to divide by, the
    // drag must leave the position alone.
    Bar.SetWidth(22);
    ASSERT_EQ(Bar.TrackLength(), Bar.KnobSize());
    DragTo({15, 5});
    Release();
    Bar.SetMoveRange(0, -1);
    EXPECT_EQ(Bar.Position(), 50);
}

TEST_F(NumBar, ARelativeDragMovesTheLinkedBarWithTheOtherAxis) {
    InitDragPointer();
    auto& linked = Add<TNumBar>(10, 50, 200, 17);
    linked.MoveSpeed = 8;
    Bar.LinkedNumBar = &linked;
    const TPoint start = Bar.ClientToScreen({100, 5});
    // The bar goes by the pointer's real place during such a drag, so the message's point can stay
    // empty.
    const auto travel = [&](TPoint offset) {
        MovePointer(start + offset);
        Mouse(Bar, WM_MOUSEMOVE, {});
    };

    MovePointer(start);
    Mouse(Bar, WM_MBUTTONDOWN, {100, 5});
    // Offsets count from the start: 120 to the right stops at 100, and 105 is still beyond the
    // end, while 90 gives 90. Going down by 30 moves the linked bar by 15 at its MoveSpeed of 8.
    travel({120, 30});
    EXPECT_EQ(linked.Position(), 15);
    travel({105, 30});
    EXPECT_EQ(Bar.Position(), 100) << "the pointer has not yet come back to the end";
    travel({90, 30});
    EXPECT_EQ(Bar.Position(), 90);
    Mouse(Bar, WM_MBUTTONUP, {});
    EXPECT_EQ(CursorPos(), start);

    TQuickPopupMenu menu;
    Bar.PopupMenu = &menu;
    Mouse(Bar, WM_RBUTTONDOWN, {100, 5});
    EXPECT_FALSE(Bar.Tracking());

    Mouse(Bar, WM_MBUTTONDOWN, {100, 5});
    // Freed in the middle of a drag. `Bar` must not be used from here on.
    Form.FreeComponent(&Bar);
    EXPECT_FALSE(RestoreMouseCursor()) << "a dying bar shows the pointer again";
}

TEST_F(NumBar, TheDisplayedPositionGlidesUntilItArrivesOrAPlainChangeEndsIt) {
    Bar.SetSmoothingTime(350);
    std::vector<int> shown;
    auto note = [&](TObject*) { shown.push_back(Bar.GetDisplayPosition()); };
    Bar.OnChange = TNotifyEvent::To(note);

    // The position is 100 at once. OnChange comes again as the displayed one moves, which at first
    // lies between the ends.
    Key(VK_END);
    EXPECT_EQ(Bar.Position(), 100);
    EXPECT_TRUE(shown.front() > 0 && shown.front() < 100);
    ASSERT_TRUE(PumpUntil([&] { return shown.back() == 100; }));
    EXPECT_TRUE(std::ranges::is_sorted(shown));

    Key(VK_HOME);
    // Stops the glide that Home has begun, so the displayed position is 5 without delay.
    Bar.SetPositionEx(5, false, false);
    EXPECT_EQ(Bar.GetDisplayPosition(), 5);
}

TEST_F(NumBar, AnArrowRepeatsUntilItIsReleasedOrItsStepDestroysTheBar) {
    Bar.SetOptions({});
    Press({195, 5});
    // The first step comes with the press itself, the others from the timer.
    EXPECT_EQ(Bar.Position(), 1);
    ASSERT_TRUE(PumpUntil([&] { return Bar.Position() == 4; }));
    Release();
    EXPECT_FALSE(DelayedCallTimer().Enabled());
    EXPECT_EQ(Releases.Count, 1);

    Bar.SetSmoothingTime(350);
    // The handler frees the bar inside its own press. A repeat left running would call into a dead
    // bar, and nothing after the press may touch `Bar`.
    auto destroy = [&](TObject*) { Form.FreeComponent(&Bar); };
    Bar.OnChange = TNotifyEvent::To(destroy);
    Press({5, 5});
    EXPECT_FALSE(DelayedCallTimer().Enabled());
}

TEST_F(NumBar, ADragBegunOnAHeldArrowLetsGoOfIt) {
    Bar.SetOptions({});
    MovePointer(Bar.ClientToScreen({195, 5}));
    Press({195, 5});
    // The middle button starts a drag while the left one still holds the arrow. After the cancel
    // neither the repeat nor the pressed look may remain.
    Mouse(Bar, WM_MBUTTONDOWN, {195, 5}, MK_LBUTTON | MK_MBUTTON);
    ASSERT_TRUE(Bar.Tracking());

    SendMessageA(Bar.Handle(), WM_CANCELMODE, 0, 0);
    EXPECT_FALSE(DelayedCallTimer().Enabled());
    EXPECT_FALSE(Bar.ArrowButtons()[1]->Down());
}

// The right button belongs to the menu, so its press must not end the arrow's repeat and release it early.
TEST_F(NumBar, ARefusedDragLeavesAHeldArrowHeld) {
    TQuickPopupMenu menu;
    Bar.PopupMenu = &menu;
    Bar.SetOptions({});
    Press({195, 5});
    Mouse(Bar, WM_RBUTTONDOWN, {195, 5}, MK_LBUTTON | MK_RBUTTON);
    EXPECT_FALSE(Bar.Tracking());
    EXPECT_TRUE(Bar.ArrowButtons()[1]->Down());
    EXPECT_EQ(Releases.Count, 0);
    EXPECT_TRUE(PumpUntil([&] { return Bar.Position() == 2; }));

    Release();
    EXPECT_FALSE(DelayedCallTimer().Enabled());
    EXPECT_EQ(Releases.Count, 1);
}

// A lost capture ends the press and reports its release. The real release still reaches the arrow under the pointer,
// where it must end nothing a second time.
TEST_F(NumBar, APressIsReleasedOnceThoughALostCaptureEndedIt) {
    auto& thief = Add<TWinControl>(0, 100, 5, 5);
    TSilentMenu menu;
    // Nothing lost, a cancelled mode, and a capture taken by another window that gives it up at
    // once. Each is paired with every press, 12 pairs in all.
    const std::function<void()> losses[] = {
        [] {},
        [&] { SendMessageA(Bar.Handle(), WM_CANCELMODE, 0, 0); },
        [&] { SetCapture(thief.Handle()), ReleaseCapture(); },
    };
    const struct {
        UINT Down, Up;
        TPoint At;
        TPopupMenu* Menu = nullptr; ///< Which refuses a right-button drag.
    } presses[] = {
        {WM_LBUTTONDOWN, WM_LBUTTONUP, {195, 5}},
        {WM_LBUTTONDOWN, WM_LBUTTONUP, {100, 5}},
        {WM_MBUTTONDOWN, WM_MBUTTONUP, {195, 5}},
        {WM_RBUTTONDOWN, WM_RBUTTONUP, {195, 5}, &menu},
    };
    Bar.SetOptions({});
    for (const auto& lose : losses)
        for (const auto& press : presses) {
            SCOPED_TRACE(testing::Message() << &lose - losses << ", " << &press - presses);
            Releases.Count = 0;
            Bar.PopupMenu = press.Menu;
            Mouse(Bar, press.Down, press.At);
            lose();
            // On the right arrow even when the press was on the track, so that an arrow which was
            // never pressed also gets a release.
            Mouse(Bar, press.Up, {195, 5});
            EXPECT_EQ(Releases.Count, 1);
            EXPECT_FALSE(DelayedCallTimer().Enabled());
            EXPECT_FALSE(Bar.ArrowButtons()[1]->Down());
            EXPECT_EQ(GetCapture(), nullptr);
        }
}

// Windows makes a menu of a right release, which the form shows when nothing under the pointer has one: the release
// that ended a right-button drag opened the form's menu, most of all when the drag had begun on the knob or an arrow.
TEST_F(NumBar, ARightButtonDragOpensNoMenuAndARightClickOnlyTheBarsOwn) {
    TSilentMenu formMenu;
    TSilentMenu barMenu;
    Form.PopupMenu = &formMenu;
    const struct {
        const char* On;
        TPoint At;
        TPopupMenu* Menu;
        int BarMenus;
    } cases[] = {
        {"the track", {100, 5}, nullptr, 0},
        {"the knob", {30, 5}, nullptr, 0},
        {"an arrow", {195, 5}, nullptr, 0},
        {"the knob of a bar with a menu", {30, 5}, &barMenu, 1},
    };
    Bar.SetOptions({});
    for (const auto& test : cases) {
        Bar.PopupMenu = test.Menu;
        // With arrows shown the knob at 0 spans 22 to 44, so a press at 30 hits it.
        Bar.SetPosition(0);
        formMenu.Asked = barMenu.Asked = 0;
        Mouse(Bar, WM_RBUTTONDOWN, test.At, MK_RBUTTON);
        // Below the bar, which is only 17 high, and so over the form.
        Mouse(Bar, WM_RBUTTONUP, {100, 40});
        EXPECT_EQ(formMenu.Asked, 0) << test.On;
        EXPECT_EQ(barMenu.Asked, test.BarMenus) << test.On;
        EXPECT_FALSE(Bar.Tracking()) << test.On;
        EXPECT_EQ(GetCapture(), nullptr) << test.On;
    }
}

TEST_F(NumBar, TheGripIsEngravedAndSinksWhilePressed) {
    const auto look = [&](TPoint from, TPoint step) {
        Repaint();
        std::string pixels;
        for (TPoint at = from; pixels.size() < 16; at = at + step) {
            const TColor color = Pixel(Bar, at);
            pixels += color == Bar.Shade.Dark ? 'D' : color == Bar.Shade.Light ? 'L' : '.';
        }
        return pixels;
    };
    Bar.SetColor(0x808080);
    // Grooves come every three pixels, a dark line beside a light one, the first dark one at 4.
    // Pressed, the dark lines move on to 5 and no light ones show.
    EXPECT_EQ(look({3, 8}, {1, 0}), ".DL.DL.DL.DL.DL.");
    Press({5, 5});
    EXPECT_EQ(look({3, 8}, {1, 0}), "..D..D..D..D..D.");
    Release();
    MakeVertical();
    EXPECT_EQ(look({8, 3}, {0, 1}), ".DL.DL.DL.DL.DL.");
}

TEST_F(NumBar, APaintHandlerIsAskedForEveryPart) {
    std::vector<int> parts;
    auto note = [&](TObject*, TCanvas&, const TRect&, int drawWhat, int) { parts.push_back(drawWhat); };
    Bar.OnPaintKnob = TOnPaintEvent::To(note);
    Bar.SetOptions({});
    Repaint();
    EXPECT_EQ(std::exchange(parts, {}), (std::vector<int>{DrawKnob, tdLeft, tdRight}));

    // nbOnBackPaint adds the track, which must come first because the knob and the arrows are
    // painted over it.
    Bar.SetOptions({nbOnBackPaint});
    MakeVertical();
    Repaint();
    EXPECT_EQ(parts, (std::vector<int>{DrawTrack, DrawKnob, tdUp, tdDown}));
}

} // namespace
