/*
 * Checks a knob that is turned by dragging the pointer vertically and that draws its value as a
 * line. The fixture's Press, Drag and Release send the mouse messages directly and keep the real
 * pointer in step, so a gesture runs without waiting; tests that use SendMouse go through the
 * input queue and must pump. A drag hides the pointer and takes the capture, and a press in an
 * edge band starts the delayed call. ExpectIdle checks that these are undone, and it works after
 * the knob has been destroyed too.
 */
#include "controls/selectors/LineWheel.h"

#include "controls/QuickTimers.h"
#include "controls/base/Probes.h"
#include "controls/common/DragPointer.h"
#include "controls/timers/DelayedCall.h"
#include "harness/Allocations.h"
#include "harness/ToolkitTest.h"
#include "toolkit/FormReader.h"

namespace {

struct TButton {
    UINT Down;
    UINT Up;
    WPARAM Key;
};
constexpr TButton Left{WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON};
constexpr TButton Right{WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON};
constexpr TButton Middle{WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON};

constexpr TPoint Centre{8, 8};
// Both line colours have no blue, so on a white form the missing blue is the share of a pixel that
// the line covers, whichever colour is in use.
constexpr TColor LineColor = 0x0000C0;
constexpr TColor PressedColor = 0x00C000;

/// The units that one pixel of travel is worth.
constexpr int Step = 512;
// Step divided by the 16 given to SetSlowMotionDiv: 512 / 16 = 32.
constexpr int SlowStep = 32;

/// A knob set up like the editor's.
class Wheel : public TToolkitTest {
protected:
    Wheel() { InitDragPointer(); }
    ~Wheel() override {
        Form.FreeComponent(Knob);
        DoneQuickTimers();
    }

    TLineWheel* AddKnob() {
        auto& knob = Add<TLineWheel>(150, 150, 17, 17);
        knob.MoveSpeed = 8192;
        knob.SetSlowMotionDiv(16);
        knob.SetLineColor(LineColor);
        knob.SetLinePressedColor(PressedColor);
        knob.OnChange = Changes.Event();
        knob.OnRelease = Releases.Event();
        return &knob;
    }

    void Press(const TButton& button, WPARAM keys = 0, TPoint at = Centre) {
        const TPoint screen = Knob->ClientToScreen(at);
        MovePointer(screen);
        // Set before the messages are sent, because an OnMouseDown handler may call Release, which
        // reads it.
        held_ = button;
        Mouse(*Knob, WM_MOUSEMOVE, at);
        Mouse(*Knob, button.Down, at, button.Key | keys);
    }

    /// Moves the real pointer, and returns the knob's value, or -1 if it has died.
    int Drag(int up, WPARAM keys = 0, int right = 0) {
        // Screen y grows downwards, so travel up is subtracted. The start is read afresh because
        // the knob may have moved the pointer since the last call.
        const TPoint to = CursorPos() + TPoint{right, -up};
        MovePointer(to);
        Mouse(Form, WM_MOUSEMOVE, Form.ScreenToClient(to), held_.Key | keys);
        return Knob ? Knob->Value() : -1;
    }

    void Release() { Mouse(Form, held_.Up, Form.ScreenToClient(CursorPos())); }

    void ExpectIdle() const {
        EXPECT_FALSE(Knob && Knob->Pressed());
        EXPECT_EQ(PointerHideCount(), 0);
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_FALSE(DelayedCallTimer().Enabled());
    }

    /// How much of the white form the line covers at a point, 0..255.
    int Ink(TPoint at) const { return 255 - GetBValue(Pixel(*Knob, at)); }

    TEventCounter Changes;
    TEventCounter Releases;
    // Declared after the counters, because AddKnob connects the knob to them while the members are
    // being initialised.
    TWeak<TLineWheel> Knob = AddKnob();

private:
    TButton held_ = Left;
};

TEST_F(Wheel, RealInputTurnsItAndThePointerComesBack) {
    const TPoint start = Knob->ClientToScreen(Centre);
    MovePointer(start);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(PumpUntil([&] { return Knob->Pressed(); }));
    EXPECT_EQ(PointerHideCount(), 1);
    MovePointer(start + TPoint{40, -30});
    EXPECT_TRUE(PumpUntil([&] { return Knob->Value() == 30 * Step; }));
    SendMouse(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(PumpUntil([&] { return Releases.Count == 1; }));
    EXPECT_EQ(CursorPos(), start);
    ExpectIdle();
}

TEST_F(Wheel, CtrlOrTheOtherButtonSelectsSlowMotion) {
    // A second button held, or a press of the left or right button that is not the chosen one, has
    // the effect of Ctrl: 50 pixels turn 100 into 100 + 50 * 32 = 1700, not 25700. The middle
    // button drags at full speed.
    const struct {
        TMouseButton Expected;
        TButton Button;
        WPARAM Keys;
        int Step;
    } cases[] = {
        {mbLeft, Left, 0, Step},
        {mbLeft, Left, MK_CONTROL, SlowStep},
        {mbLeft, Left, MK_RBUTTON, SlowStep},
        {mbLeft, Right, 0, SlowStep},
        {mbLeft, Middle, 0, Step},
        {mbRight, Right, 0, Step},
        {mbRight, Left, 0, SlowStep},
    };
    for (const auto& test : cases) {
        Knob->SetValue(100);
        Knob->SetMouseButton(test.Expected);
        Press(test.Button);
        EXPECT_EQ(Drag(50, test.Keys), 100 + 50 * test.Step);
        Release();
        ExpectIdle();
    }
    EXPECT_EQ(Changes.Count, std::ssize(cases));
}

TEST_F(Wheel, AnOvershootHoweverLongMustBeTravelledBack) {
    constexpr int Strokes = 700; // 17,500 pixels, across many screen edges and past 32 bits of sub-steps.
    Knob->SetValue(65536);
    Press(Left);
    for (const int stroke : {25, -25})
        for (int count = 0; count < Strokes; ++count)
            ASSERT_EQ(Drag(stroke), 65536);
    // The strokes up and down cancel out, so the first pixel below the starting point counts at
    // once. Had the overshoot been dropped, the strokes down would have turned the knob long
    // before.
    EXPECT_EQ(Drag(-1), 65536 - Step);
}

TEST_F(Wheel, ADragSticksToAPauseForTwentyPixelsUnlessItBeganThere) {
    constexpr int Pause = 32768;
    Knob->SetDefaultValue(Pause);
    Knob->SetOptions({wwPause});
    // One pixel is worth a Step, and a pause swallows 20 more. From one step below, 21 pixels are
    // 1 to reach the pause and 20 held there, and the 22nd leaves it. A drag that starts on the
    // pause is not held. Shift or Ctrl at the press turns the pause off, and since the drag itself
    // carries no key it runs at full speed.
    const struct {
        int Start;
        WPARAM Keys;
        int Travel;
        int Value;
    } cases[] = {
        {Pause - 2 * Step, 0, 1, Pause - Step},
        {Pause - Step, 0, 21, Pause},
        {Pause - Step, 0, 22, Pause + Step},
        {Pause + Step, 0, -21, Pause},
        {Pause + Step, 0, -22, Pause - Step},
        {Pause, 0, 1, Pause + Step},
        {Pause, 0, -1, Pause - Step},
        {Pause - Step, MK_SHIFT, 2, Pause + Step},
        {Pause + Step, MK_CONTROL, -2, Pause - Step},
    };
    for (const auto& test : cases) {
        Knob->SetValue(test.Start);
        Press(Left, test.Keys);
        EXPECT_EQ(Drag(test.Travel), test.Value) << test.Travel << " from " << test.Start;
        Release();
    }

    Knob->SetMin(-10 * Step);
    Knob->SetPauses(std::vector{-2 * Step, Step, 3 * Step});
    Knob->SetValue(0);
    Press(Left);
    // Four steps up cross the pauses at 1 and 3 steps: 4 + 2 * 20 = 44 pixels. The way down to -3
    // steps crosses three pauses: 7 + 3 * 20 = 67.
    EXPECT_EQ(Drag(44), 4 * Step);
    EXPECT_EQ(Drag(-67), -3 * Step);
}

TEST_F(Wheel, TheLinkedKnobFollowsTheHorizontalTravelWhileItLives) {
    TLineWheel* linked = AddKnob();
    linked->SetLeft(50);
    linked->SetValue(1000);
    Knob->LinkedWheel = linked;
    Press(Left);
    EXPECT_EQ(Drag(2, 0, 3), 2 * Step);
    EXPECT_EQ(linked->Value(), 1000 + 3 * Step);
    Form.FreeComponent(linked);
    EXPECT_EQ(Drag(2, 0, 3), 4 * Step);
}

TEST_F(Wheel, AltOrTheMiddleButtonResetsWithoutADrag) {
    // With a default value set, the middle button resets. In the slow motion test, which sets
    // none, it drags.
    Knob->SetDefaultValue(777);
    for (const bool alt : {true, false}) {
        Knob->SetValue(0);
        BYTE keys[256] = {};
        // A mouse message has no flag for Alt, so the key is set in the thread's key state. The
        // second pass clears it again.
        keys[VK_MENU] = alt ? 0x80 : 0;
        SetKeyboardState(keys);
        Press(alt ? Left : Middle);
        ExpectIdle();
        EXPECT_EQ(Drag(3), 777);
        Release();
    }
    EXPECT_EQ(Changes.Count, 2);
    EXPECT_EQ(Releases.Count, 2);
}

TEST_F(Wheel, ADragThatEndsWhereItBeganFiresOnReleaseOnlyIfAsked) {
    for (const bool needRelease : {false, true}) {
        Knob->SetOptions(needRelease ? TWheelOptions{wwNeedRelease} : TWheelOptions{});
        Press(Left);
        Drag(3);
        Drag(-3);
        Release();
        // Travel of 3 up and 3 down leaves the value where it was, so without wwNeedRelease there
        // is nothing to report.
        EXPECT_EQ(Releases.Count, needRelease ? 1 : 0);
    }
}

TEST_F(Wheel, MovesOnlyWhilePressedAndLeavesTheRightButtonToItsMenu) {
    TSilentMenu menu;
    Knob->PopupMenu = &menu;
    Press(Right);
    ExpectIdle();
    Knob->SetMouseCapture(true);
    EXPECT_EQ(Drag(5), 0);
    Release();
}

// Windows makes a menu of a right release, which the form shows when the knob under the pointer has none: the release
// that ended a right-button drag opened the form's menu.
TEST_F(Wheel, ARightButtonDragOpensNoMenuAndARightClickOnlyTheKnobsOwn) {
    TSilentMenu formMenu;
    TSilentMenu knobMenu;
    Form.PopupMenu = &formMenu;
    const struct {
        TPopupMenu* Menu;
        int Up;
        int KnobMenus;
    } cases[] = {{nullptr, 3, 0}, {nullptr, 0, 0}, {&knobMenu, 0, 1}};
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        Knob->PopupMenu = test.Menu;
        formMenu.Asked = knobMenu.Asked = 0;
        Press(Right);
        Drag(test.Up);
        Release();
        EXPECT_EQ(formMenu.Asked, 0);
        EXPECT_EQ(knobMenu.Asked, test.KnobMenus);
        ExpectIdle();
    }
}

TEST_F(Wheel, TheEdgeBandsStepAndRepeat) {
    Knob->SetOptions({wwIncMode});
    Knob->SetHotSideY(5);
    // The step is the speed divided by 16: 32 gives 2, and 15 still gives 1. The knob is 17 high,
    // so -2 lies above it and 18 below, in the margin that SetHotSideY opens.
    const struct {
        int Speed, Y, Step;
        TCursor Cursor;
    } cases[] = {{32, -2, 2, crSelUp}, {15, 18, -1, crSelDown}};
    for (const auto& test : cases) {
        Knob->MoveSpeed = test.Speed;
        Knob->SetValue(1000);
        Changes.Count = 0;
        Press(Left, 0, {8, test.Y});
        EXPECT_EQ(GetCursor(), Screen().CursorHandle(test.Cursor));
        // In a band the travel is ignored, so 30 pixels leave just the step made by the press.
        EXPECT_EQ(Drag(30), 1000 + test.Step);
        ASSERT_TRUE(PumpUntil([&] { return Changes.Count >= 3; }));
        Release();
        EXPECT_EQ(Knob->Value(), 1000 + Changes.Count * test.Step);
        ExpectIdle();
    }
    for (const int y : {-1, 17}) {
        Press(Left, 0, {8, y});
        EXPECT_FALSE(DelayedCallTimer().Enabled());
        Release();
    }
}

TEST_F(Wheel, LosingTheCaptureEndsAnyDrag) {
    auto& thief = Add<TWinControl>(0, 0, 5, 5);
    const std::function<void()> losses[] = {
        [&] { SetCapture(thief.Handle()); },
        [&] { SendMessageA(Form.Handle(), WM_CANCELMODE, 0, 0); },
        [&] { Knob->SetVisible(false); },
    };
    Knob->SetOptions({wwIncMode});
    for (const auto& lose : losses)
        for (const TButton& button : {Left, Right, Middle})
            for (const TPoint at : {Centre, TPoint{8, 0}}) {
                Releases.Count = 0;
                Knob->SetVisible(true);
                Press(button, 0, at);
                Drag(1);
                lose();
                Release();
                // The loss itself fires OnRelease, and the button release that follows must not
                // add a second.
                EXPECT_EQ(Releases.Count, 1);
                // The first loss leaves the capture with the other window, which ExpectIdle would
                // take for a leftover of the knob.
                if (GetCapture() == thief.Handle())
                    ReleaseCapture();
                ExpectIdle();
            }
}

// A handler that runs a dialog ends the press under it: the dialog takes the release, or Windows cancels the mode.
// For the right and middle buttons no capture is held meanwhile, so its loss cannot tell.
TEST_F(Wheel, NoDragBeginsOnceAHandlerHasEndedThePress) {
    const std::function<void()> cancelMode = [&] { SendMessageA(Form.Handle(), WM_CANCELMODE, 0, 0); };
    const std::function<void()> release = [&] { Release(); };
    const struct {
        TButton Button;
        std::function<void()> End;
    } cases[] = {
        {Left, [] { ReleaseCapture(); }},
        {Left, cancelMode},
        {Right, cancelMode},
        {Middle, cancelMode},
        {Left, release},
        {Right, release},
        {Middle, release},
    };
    // Declared outside the loop so that the handler, which captures it by reference, sees the case
    // now running.
    const auto* test = std::begin(cases);
    auto dialog = [&](TObject*, TMouseButton, TShiftState, TPoint) { test->End(); };
    Knob->OnMouseDown = TMouseEvent::To(dialog);
    for (; test != std::end(cases); ++test) {
        SCOPED_TRACE(test - cases);
        Knob->SetValue(0);
        Press(test->Button);
        ExpectIdle();
        EXPECT_EQ(Drag(3), 0);
        Release();
    }
    EXPECT_EQ(Releases.Count, 0);
}

// The loop of a menu, or of a dialog in another window, may take the release and tell nobody of it. With no capture
// lost, only the thread's key state shows that the press has ended. The capture that a left press took stayed, and
// the next click went to the knob wherever it was aimed.
TEST_F(Wheel, NoDragBeginsOnceALoopInAHandlerHasTakenTheRelease) {
    const struct {
        DWORD Press, Release;
        UINT Taken;
    } buttons[] = {
        {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, WM_LBUTTONUP},
        {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, WM_RBUTTONUP},
        {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, WM_MBUTTONUP},
    };
    const auto* button = std::begin(buttons);
    int presses = 0;
    auto loop = [&](TObject*, TMouseButton, TShiftState, TPoint) {
        ++presses;
        SendMouse(button->Release);
        // Nothing else is taken meanwhile, so that the release reaches nobody.
        MSG message;
        int polls = 0;
        // At most 3000 waits of 10 ms each, about 30 seconds, so a lost release fails the test
        // instead of hanging it.
        while (!PeekMessageA(&message, nullptr, button->Taken, button->Taken, PM_REMOVE) && ++polls < 3000)
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_INPUT);
        EXPECT_LT(polls, 3000) << "the release never came";
    };
    Knob->OnMouseDown = TMouseEvent::To(loop);
    TEventCounter formClicks;
    Form.OnClick = formClicks.Event();
    for (; button != std::end(buttons); ++button) {
        SCOPED_TRACE(button - buttons);
        MovePointer(Knob->ClientToScreen(Centre));
        SendMouse(button->Press);
        ASSERT_TRUE(PumpUntil([&] { return presses == button - buttons + 1; }));
        ExpectIdle();
        EXPECT_EQ(Drag(3), 0);

        formClicks.Count = 0;
        // This point is far from the knob at 150, 150, but a capture left behind would send the
        // click there.
        MovePointer(Form.ClientToScreen({10, 10}));
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        SendMouse(MOUSEEVENTF_LEFTUP);
        EXPECT_TRUE(PumpUntil([&] { return formClicks.Count == 1; })) << "the next click went elsewhere";
    }
}

TEST_F(Wheel, AnyEventMayDestroyItInAnyGesture) {
    const std::function<void()> gestures[] = {
        [&] { Press(Left), Drag(3), Drag(3), Release(); },
        [&] { Press(Right), Drag(3), Release(); },
        [&] { Knob->SetDefaultValue(9), Press(Middle); },
        [&] {
            Press(Left, 0, {8, 0});
            EXPECT_TRUE(PumpUntil([&] { return !Knob || Knob->Value() > 2 * Step; }));
            Release();
        },
    };
    int fuse = 0;
    // Destroys the knob on the event that brings fuse to 0: with 1 the first event, with 2 the
    // second. Below 0 it does nothing, so one run frees the knob at most once.
    auto event = [&](auto&&...) {
        if (--fuse == 0)
            Form.FreeComponent(Knob);
    };
    // Each run lets one more event pass, until the knob outlives the gesture.
    for (const auto& gesture : gestures)
        for (int fatal = 1; fatal == 1 || !Knob; ++fatal) {
            Form.FreeComponent(Knob);
            Knob = AddKnob();
            Knob->SetOptions({wwIncMode});
            Knob->OnChange = Knob->OnRelease = TNotifyEvent::To(event);
            Knob->OnMouseDown = Knob->OnMouseUp = TMouseEvent::To(event);
            Knob->OnAdjustColor = TOnAdjustColor::To(event);
            fuse = fatal;
            gesture();
            ExpectIdle();
        }
    // The last knob survives its gesture with handlers that refer to fuse and event, so it must go
    // before these locals do.
    Form.FreeComponent(Knob);
}

TEST_F(Wheel, TheLineSweepsClockwiseFromTheLowerLeftOverTheBackground) {
    // The sweep covers 270 degrees, and the six steps of 0..6 are 45 degrees each: 1 points left,
    // 3 up, 5 right. With -1..5, the value 2 is 3 steps from Min and points up. An empty range,
    // 4..4, draws the line at the start.
    const TPoint tips[] = {{3, 13}, {1, 8}, {8, 1}, {15, 8}, {13, 13}};
    const struct {
        int Min, Max, Value, Tip;
    } cases[] = {{0, 6, 1, 1}, {0, 6, 0, 0}, {-1, 5, 2, 2}, {0, 6, 5, 3}, {0, 6, 6, 4}, {4, 4, 4, 0}};
    Knob->LineThickness = 1;
    for (const auto& test : cases) {
        Knob->SetMin(test.Min);
        Knob->SetMax(test.Max);
        Knob->SetValue(test.Value);
        for (int tip = 0; tip < std::ssize(tips); ++tip)
            EXPECT_EQ(Ink(tips[tip]) > 128, tip == test.Tip) << "value " << test.Value << ", tip " << tip;
    }
}

TEST_F(Wheel, TheLineTakesItsColourWidthAndStartFromTheSettings) {
    Knob->LineThickness = 1;
    // Half of the range points straight up in column 8. The offset leaves out the inner half of
    // the line, so there is ink at y 2 and none at y 6.
    Knob->StartOffset = 0.5f;
    Knob->SetValue(32768);
    const TColor line = Pixel(*Knob, {8, 2});
    EXPECT_NEAR(GetRValue(line), 0xC0, 2);
    EXPECT_NEAR(GetBValue(line), 0, 2);
    EXPECT_EQ(Ink({8, 6}), 0);
    EXPECT_LT(Ink({7, 2}) + Ink({9, 2}), 4);

    Knob->SetOptions({wwBigLine});
    Press(Left);
    EXPECT_NEAR(GetGValue(Pixel(*Knob, {8, 2})), 0xC0, 2);
    // wwBigLine makes the line two pixels wide around the middle of column 8, so the columns
    // beside it are half covered: 128 of 255.
    EXPECT_NEAR(Ink({7, 2}), 128, 3);
    EXPECT_NEAR(Ink({9, 2}), 128, 3);

    auto blacken = [](TObject*, TColor& color) { color = clBlack; };
    Knob->OnAdjustColor = TOnAdjustColor::To(blacken);
    Release();
    EXPECT_NEAR(GetRValue(Pixel(*Knob, {8, 2})), 0, 2);
    // The handler is a local, and the knob lives on until the fixture is destroyed.
    Knob->OnAdjustColor = {};
}

TEST_F(Wheel, RepaintingAllocatesNothingAndLeaksNoGdiObject) {
    Knob->SetValue(1);
    const int objects = CountGdiObjects();
    const std::size_t allocations = CountAllocations([&] {
        for (int value = 2; value < 50; ++value)
            Knob->SetValue(value * 1000);
    });
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(CountGdiObjects(), objects);
}

TEST_F(Wheel, IsReadFromAFormAndAnswersInItsMargin) {
    TLineWheel* knob = nullptr;
    TFormReader reader;
    reader.Class<TLineWheel>("TLineWheel");
    reader.Field("Knob", knob);
    reader.Handler("Changed", Changes.Event());
    reader.Read(Form, R"(TForm Form { TLineWheel Knob {
        Left = 50  Top = 50  Width = 17  Height = 17  OnChange = Changed  OnRelease = Changed  LinkedWheel = Knob
        Options = [wwBigLine, wwPause, wwNoVisSmoothing]  MoveSpeed = 32  SlowMotionDiv = 0  MouseButton = mbRight
        Min = -9  Max = 99  Value = 500  DefaultValue = 20  HotSideX = 10  HotSideY = 11
        StartOffset = 0.25  LineColor = 0x44399D  LinePressedColor = 0x0099FF  LineThickness = 1
    } })");
    EXPECT_EQ(Changes.Count, 0);
    // The 500 is cut to Max, a divisor of 0 becomes 1, and the one pause is the default value.
    EXPECT_EQ(knob->Value(), 99);
    EXPECT_EQ(knob->SlowMotionDiv(), 1);
    EXPECT_EQ(knob->Options(), (TWheelOptions{wwBigLine, wwPause, wwNoVisSmoothing}));
    EXPECT_EQ(knob->Pauses(), std::vector{20});
    // The margins widen 17 x 17 by 10 on the left and right and by 11 above and below, so the
    // corner lies at 50 - 10 = 40, 50 - 11 = 39 in the form.
    EXPECT_EQ(knob->GetClientRect(), (TRect{-10, -11, 27, 28}));
    EXPECT_EQ(Form.ControlAtPos({40, 39}, false), knob);
}

} // namespace
