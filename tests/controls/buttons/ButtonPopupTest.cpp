/*
 * Checks where and when a TQuickBtn opens its popup menu, and which state the button has while the
 * menu is open and afterwards. The fixture gives the button a TScriptedMenu, whose Popup runs the
 * code in WhileOpen before it returns, so a test can look at the button, or free it, from inside
 * the opening. RightPress and AskForContextMenu send the two messages that can open the menu.
 */
#include "controls/buttons/ButtonTest.h"

#include <functional>

namespace {

/// Takes the capture, as a real menu does, and runs the test's code while it is open.
struct TScriptedMenu : TPopupMenu {
    void Popup(TPoint at) override {
        ++Openings;
        PopupPoint = at;
        SetCapture(Window);
        // A local copy is called, because the code may free this menu, and its WhileOpen member
        // with it, while it runs. For the same reason nothing after the call touches a member.
        const auto whileOpen = WhileOpen;
        whileOpen();
        ReleaseCapture();
    }

    HWND Window = nullptr;
    int Openings = 0;
    std::function<void()> WhileOpen = [] {};
};

class ButtonPopup : public TButtonTest {
protected:
    ButtonPopup() {
        Menu.Window = Add<TWinControl>(200, 200, 10, 10).Handle();
        Button.PopupMenu = &Menu;
    }

    void RightPress() { Mouse(Button, WM_RBUTTONDOWN, Inside, MK_RBUTTON); }
    void AskForContextMenu() { Form.Perform(WM_CONTEXTMENU, 0, PackPoint(Button.ClientToScreen(Inside))); }

    TScriptedMenu& Menu = Form.Own<TScriptedMenu>();
};

TEST_F(ButtonPopup, TheMenuOpensAtTheCornerThatTheHandlerLeaves) {
    auto nudge = [](TObject*, TPoint& at) { at.X += 1; };
    Button.BeforePopup = TBeforePopup::To(nudge);
    // The button is 40 x 20, so Popup_Right starts from {40, 0} and the handler makes that {41,
    // 0}.
    const std::pair<TPopupAlign, TPoint> cases[] = {
        {Popup_Right, {41, 0}}, {Popup_Bottom, {1, 20}}, {Popup_Left, {1, 0}}, {Popup_Top, {1, 0}}};
    for (const auto& [align, corner] : cases) {
        Button.PopupAlign = align;
        RightPress();
        AskForContextMenu();
        EXPECT_EQ(Menu.PopupPoint, Button.ClientToScreen(corner));
    }
    // Four rounds sent eight messages, so one message of each pair has to leave the menu shut.
    EXPECT_EQ(Menu.Openings, 4);
    EXPECT_EQ(Menu.PopupComponent(), &Button);
}

TEST_F(ButtonPopup, ANormalMenuIsAContextMenuThatEndsTheHover) {
    Button.PopupAlign = Popup_Normal;
    Enter();
    RightPress();
    EXPECT_EQ(Menu.Openings, 0);
    AskForContextMenu();
    EXPECT_EQ(Menu.Openings, 1);
    EXPECT_FALSE(Button.MouseOver());
}

TEST_F(ButtonPopup, TheButtonStaysDownAndLitUntilTheMenuCloses) {
    Button.PopupButton = mbLeft;
    Button.StayDown = false;
    Button.FXWhen = FX_OnOver;
    Button.FXBlink = FX_BlinkOnOver;
    Button.SetFXType(FX_Blend);
    Menu.WhileOpen = [&] {
        Leave();
        EXPECT_TRUE(PumpUntil([] { return !Animating(); }));
        EXPECT_TRUE(Button.Down());
        EXPECT_EQ(Button.FXAlpha(), 256);
        EXPECT_EQ(Menu.TrackButton, tbLeftButton);
        // Posted and not sent, so that the click still waits in the queue when the menu closes.
        PostMessageA(Form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, PackPoint(Button.BoundsRect().TopLeft()));
    };
    Click(Button, Inside);
    Menu.WhileOpen = [] {};
    EXPECT_TRUE(PumpUntil([&] { return Button.FXLevel() == 0; }));

    EXPECT_EQ(Menu.Openings, 1) << "The click that closed the menu must be dropped";
    EXPECT_FALSE(Button.Down());
    EXPECT_EQ(Clicks.Count, 0);
    EXPECT_EQ(Button.FXWhen, FX_OnOver);
    EXPECT_EQ(Button.FXBlink, FX_BlinkOnOver);
    EXPECT_EQ(Menu.TrackButton, tbRightButton);
}

TEST_F(ButtonPopup, TheFormerStateReturnsUnlessItWasAPressThatTheMenuEnded) {
    Button.SetDown(true);
    RightPress();
    EXPECT_TRUE(Button.Down());

    Button.SetDown(false);
    Button.StayDown = false;
    Press();
    RightPress();
    EXPECT_FALSE(Button.Down());

    Menu.WhileOpen = [] { throw EException("No menu today"); };
    EXPECT_THROW(Button.Perform(WM_RBUTTONDOWN), EException);
    // The exception left Popup before its ReleaseCapture, so the capture is still held here.
    ReleaseCapture();
    EXPECT_FALSE(Button.Down());
}

TEST_F(ButtonPopup, ButtonAndMenuMayDieWhileTheMenuIsOpen) {
    Button.FXWhen = FX_OnOver;
    Button.SetFXType(FX_Blend);
    Menu.WhileOpen = [&] {
        Form.FreeComponent(&Button);
        Form.FreeComponent(&Menu);
    };
    RightPress();
    // Button and Menu now refer to freed objects, so the test can ask no more than the static
    // Animating.
    EXPECT_FALSE(Animating());
}

} // namespace
