/*
 * Drives a button with the mouse, the keyboard and direct calls, and checks whether it is down and
 * how many clicks it reports. Mouse sequences are written as scripts of one letter per step, with
 * the expected state and click count after each step. Further tests cover the area in which a
 * shrunken button still answers, accelerator keys and focus. The last one destroys the button from
 * inside its own events and checks that no timer or mouse capture outlives it.
 */
#include "controls/buttons/ButtonTest.h"

#include <functional>

namespace {

using ButtonInput = TButtonTest;

TEST_F(ButtonInput, PressesDragsAndReleasesFollowTheOptions) {
    // The script presses (p), drags off (o) and back in (i), releases (r) or loses the capture (x).
    // After each step `States` has the button up (-) or down (D), and `Clicks` the clicks so far.
    const struct {
        // When set, a press flips the state and the release keeps it. In "prpoir" the second press
        // lifts the button, dragging off brings it down again, coming back lifts it, and the
        // release there makes the second click. Losing the capture also restores the state from
        // before the press.
        bool StayDown;
        // In these rows tbNoLostFocus keeps the pressed look while dragging off, though a release
        // outside still does not click. tbDirectClick clicks on the press, and the release adds
        // nothing. tbNoRelease leaves a button that is down as it is, so a second press neither
        // lifts nor clicks it.
        TTransBtnOptions Options;
        std::string Script, States, Clicks;
    } cases[] = {
        {true, {}, "prpr", "DD--", "0112"},
        {false, {}, "prpr", "D-D-", "0112"},
        {true, {}, "poior", "D-D--", "00000"},
        {true, {}, "prpoir", "DD-D--", "011112"},
        {false, {tbNoLostFocus}, "por", "DD-", "000"},
        {true, {tbNoLostFocus}, "por", "DDD", "000"},
        {false, {tbDirectClick}, "poir", "D-D-", "1111"},
        {true, {tbDirectClick}, "porip", "DDDD-", "11112"},
        {true, {tbNoRelease}, "prpi", "DDDD", "0111"},
        {true, {tbNoRelease, tbDirectClick}, "prpr", "DDDD", "1111"},
        {false, {}, "pxir", "D---", "0000"},
        {true, {}, "pxprpx", "D-DD-D", "000111"},
    };
    for (const auto& c : cases) {
        Button.StayDown = c.StayDown;
        Button.Options = c.Options;
        // The reset comes before the counter is cleared, so the count starts at zero whatever the
        // reset does.
        Button.SetDown(false);
        Clicks.Count = 0;
        std::string states, clicks;
        // Remembers the last drag position, so that the release happens where the pointer was
        // left.
        TPoint at = Inside;
        for (const char step : c.Script) {
            switch (step) {
            case 'p': Press(); break;
            case 'o': DragTo(at = Outside); break;
            case 'i': DragTo(at = Inside); break;
            case 'r': ReleaseAt(at); break;
            case 'x': ReleaseCapture(); break;
            }
            states += Button.Down() ? 'D' : '-';
            clicks += std::to_string(Clicks.Count);
            EXPECT_EQ(Button.Value(), Button.Down() ? 1 : 0);
        }
        EXPECT_EQ(states, c.States) << c.Script;
        EXPECT_EQ(clicks, c.Clicks) << c.Script;
        // A script may end with the button still held, as "prpi" does, and the capture would reach
        // into the next case.
        ReleaseCapture();
    }
}

TEST_F(ButtonInput, ATrimmedButtonIsHeldDownWhereverItAnswers) {
    // Shrunk to its glyph, the button answers the mouse over its former 32 x 32 pixels. A drag there must keep it
    // pressed, or the release clicks a button that has been let go.
    Button.Options = {tbTransparent};
    // The size has to be set before the strip arrives, since the trimmed position is worked out
    // from it: 20 + (32 - 16) / 2 = 28 across and 30 + 8 = 38 down.
    Button.SetBounds(20, 30, 32, 32);
    UseStrip({{16, 16}, {clBlack}});
    ASSERT_EQ(Button.BoundsRect(), (TRect{28, 38, 44, 54}));
    const struct {
        // Counted from the trimmed corner. The former area begins at 20 - 28 = -8 and ends before
        // 52 - 28 = 24, so 23 is still inside, while 24 and -9 are outside.
        TPoint At;
        bool Pressed;
    } cases[] = {{{-8, -8}, true}, {{23, 23}, true}, {{8, 8}, true}, {{24, 0}, false}, {{0, -9}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.At.X << ',' << c.At.Y);
        Button.SetDown(false);
        Clicks.Count = 0;
        Press();
        DragTo(c.At);
        EXPECT_EQ(Button.Down(), c.Pressed);
        ReleaseAt(c.At);
        EXPECT_EQ(Button.Down(), c.Pressed);
        EXPECT_EQ(Clicks.Count, c.Pressed ? 1 : 0);
    }
}

TEST_F(ButtonInput, OnlyCallsThatAskForItClick) {
    TEventCounter changes, releases;
    Button.OnChange = changes.Event();
    Button.OnRelease = releases.Event();
    Button.SetValue(5);
    // Any value but zero would read back as 1 here, since the value mirrors the down state.
    EXPECT_EQ(Button.Value(), 1);
    EXPECT_EQ(Clicks.Count, 0);

    Button.ResetToDefault();
    // The second call finds the button up already: it adds no click but still raises OnRelease,
    // hence one click and two releases.
    Button.ResetToDefault();
    EXPECT_FALSE(Button.Down());
    EXPECT_EQ(Clicks.Count, 1);
    EXPECT_EQ(releases.Count, 2);
    EXPECT_EQ(changes.Count, 0);
}

TEST_F(ButtonInput, TheCaptionAndAccelKeyAreAccelerators) {
    Button.SetCaption("&Go");
    const struct {
        // Key 'g' comes from the caption's "&G". An AccelKey of 0 means none and does not match a
        // character 0, while 255 switches the caption's letter off too and is no key itself. 0xE9
        // checks that codes above 127 are compared unsigned.
        std::uint8_t AccelKey, Key;
        bool Taken;
    } cases[] = {{0, 'g', true},     {0, 'o', false},   {0, 0, false},    {'x', 'x', true},
                 {0xE9, 0xE9, true}, {255, 'g', false}, {255, 255, false}};
    for (const auto& c : cases) {
        Button.AccelKey = c.AccelKey;
        Button.SetDown(false);
        Clicks.Count = 0;
        SendMessageA(Form.Handle(), WM_CHAR, c.Key, 0);
        EXPECT_EQ(Button.Down(), c.Taken) << int{c.Key};
        EXPECT_EQ(Clicks.Count, c.Taken) << int{c.Key};
    }

    Button.AccelKey = 0;
    Button.StayDown = false;
    // While the mouse is captured the key is refused, even by the button's own form. After the
    // release the same key clicks, and with StayDown off the button ends up again.
    SetCapture(Form.Handle());
    EXPECT_FALSE(Button.Perform(CM_DIALOGCHAR, 'g'));
    ReleaseCapture();
    EXPECT_TRUE(Button.Perform(CM_DIALOGCHAR, 'g'));
    EXPECT_FALSE(Button.Down());
    EXPECT_EQ(Clicks.Count, 1);
}

TEST_F(ButtonInput, APressCanFocusTheParent) {
    SetFocus(nullptr);
    Click(Button, Inside);
    EXPECT_FALSE(Form.Focused());
    Button.Options.Include(tbFocusParent);
    Click(Button, Inside);
    EXPECT_TRUE(Form.Focused());
}

TEST_F(ButtonInput, AnyEventMayDestroyTheButton) {
    // Frees the sender while its event handler is still running, so the code that raised the event
    // must not touch the button afterwards.
    auto destroy = [&](TObject* sender) { Form.FreeComponent(static_cast<TComponent*>(sender)); };
    auto destroyOnMouse = [&](TObject* sender, TMouseButton, TShiftState, TPoint) { destroy(sender); };
    const std::function<void(TQuickBtn&)> arm[] = {
        [&](TQuickBtn& button) { button.OnClick = TNotifyEvent::To(destroy); },
        [&](TQuickBtn& button) { button.OnPaint = TNotifyEvent::To(destroy); },
        [&](TQuickBtn& button) { button.OnMouseDown = TMouseEvent::To(destroyOnMouse); },
        [&](TQuickBtn& button) { button.OnMouseUp = TMouseEvent::To(destroyOnMouse); },
    };
    // Ways to provoke an event before the click. The empty entry leaves the destruction to the
    // click itself.
    const std::function<void(TQuickBtn&)> use[] = {
        [](TQuickBtn& button) { button.Perform(CM_MOUSEENTER); },
        [](TQuickBtn& button) { button.Perform(CM_MOUSELEAVE); },
        [](TQuickBtn& button) { button.Toggle(); },
        [](TQuickBtn& button) { button.SetDownNoFade(true); },
        [](TQuickBtn&) {},
    };
    for (const auto& armButton : arm) {
        for (const auto& useButton : use) {
            // Turns false once the button is gone, which makes it possible to ask about the button
            // after it was freed.
            const TWeak button(&Add<TQuickBtn>(200, 200, 20, 20));
            button->Options = {tbDirectClick, tbOnOver};
            button->FXWhen = FX_OnOver;
            button->SetFXType(FX_Blend);
            armButton(*button);
            useButton(*button);
            // The step before may already have destroyed it, for instance when a repaint raised
            // OnPaint.
            if (button)
                Click(*button, Inside);
            EXPECT_FALSE(button);
            EXPECT_FALSE(Animating());
            EXPECT_EQ(GetCapture(), nullptr);
        }
    }
}

} // namespace
