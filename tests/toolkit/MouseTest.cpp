#include "harness/ToolkitTest.h"
#include "toolkit/Application.h"
#include "toolkit/Capture.h"
#include "toolkit/GraphicControl.h"

namespace {

/// Writes down what it is told.
struct TProbe : TGraphicControl {
    TRect GetClientRect() const override { return {-Margin, -Margin, Width() + Margin, Height() + Margin}; }
    bool CMHitTest(TPoint) override { return !ClickThrough; }
    void MouseDown(TMouseButton button, TShiftState shift, TPoint at) override {
        Log += "down" + std::to_string(button) + "@" + std::to_string(at.X) + " ";
        TGraphicControl::MouseDown(button, shift, at);
    }
    void MouseUp(TMouseButton button, TShiftState, TPoint) override {
        Log += "up" + std::to_string(button) + " ";
        ReleaseRightButton(*this);
    }
    void Click() override {
        Log += "click ";
        TGraphicControl::Click();
    }
    void CMMouseEnter() override { Log += "enter "; }
    void CMMouseLeave() override { Log += "leave "; }
    std::string TakeLog() { return std::exchange(Log, {}); }

    std::string Log;
    int Margin = 0;
    bool ClickThrough = false;
};

struct TRecordingMenu : TPopupMenu {
    void Popup(TPoint at) override { PopupPoint = at; }
    void PopupComponentGone() override { Orphaned = true; }

    bool Orphaned = false;
};

using MouseInput = TToolkitTest;

TEST_F(MouseInput, TheTopmostControlThatAnswersGetsThePress) {
    auto& below = Add<TProbe>(10, 10, 50, 50);
    auto& above = Add<TProbe>(30, 10, 10, 50);
    above.Margin = 5;

    Click(Form, {26, 20});
    EXPECT_EQ(above.TakeLog(), "down0@-4 click up0 ");
    above.ClickThrough = true;
    Click(Form, {31, 20});
    above.ClickThrough = false;
    above.SetEnabled(false);
    Click(Form, {32, 20});
    EXPECT_EQ(above.Log, "");
    EXPECT_EQ(below.Log, "down0@21 click up0 down0@22 click up0 ");
}

TEST_F(MouseInput, AReleaseOutsideIsNoClick) {
    auto& probe = Add<TProbe>(10, 10, 20, 20);
    Mouse(probe, WM_LBUTTONDOWN, {1, 1}, MK_LBUTTON);
    Mouse(probe, WM_LBUTTONUP, {100, 1});
    EXPECT_EQ(probe.Log, "down0@1 up0 ");
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MouseInput, LosingTheCaptureIsAReleaseWithoutAClick) {
    TForm other;
    auto& probe = Add<TProbe>(10, 10, 20, 20);
    const std::function<void()> losses[] = {
        [&] { SendMessageA(Form.Handle(), WM_CANCELMODE, 0, 0); },
        [&] { probe.SetEnabled(false), probe.SetEnabled(true); },
        [&] { Form.SetVisible(false), Form.SetVisible(true); },
        [&] { SetCapture(other.Handle()); },
    };
    for (const auto& lose : losses) {
        Mouse(probe, WM_LBUTTONDOWN, {1, 1}, MK_LBUTTON);
        Mouse(probe, WM_MBUTTONDOWN, {1, 1}, MK_LBUTTON | MK_MBUTTON);
        lose();
        EXPECT_EQ(probe.TakeLog(), "down0@1 down2@1 up0 up2 ");
    }
    EXPECT_EQ(GetCapture(), other.Handle()) << "the loser must not release the winner's capture";
}

TEST_F(MouseInput, TheRightButtonsOwnerHearsOfAReleaseByAnotherControl) {
    auto& owner = Add<TProbe>(10, 10, 20, 20);
    auto& other = Add<TProbe>(50, 10, 20, 20);
    for (TProbe* releaser : {&owner, &other}) {
        Mouse(owner, WM_RBUTTONDOWN, {1, 1}, MK_RBUTTON);
        CaptureRightButton(owner);
        ASSERT_EQ(RightCaptureOwner(), &owner);
        ReleaseRightButton(*releaser);
        EXPECT_EQ(RightCaptureOwner(), nullptr);
        EXPECT_EQ(GetCapture(), nullptr);
    }
    EXPECT_EQ(owner.TakeLog(), "down1@1 down1@1 up1 ");
}

// The loop of a menu, or of a dialog in another window, may take the release of a press from the queue and tell
// nobody. The capture that the press had taken stayed, and the next click went to the control wherever it was aimed.
TEST_F(MouseInput, APressWhoseReleaseALoopTookGivesBackItsCapture) {
    auto& probe = Add<TProbe>(10, 10, 20, 20);
    auto& other = Add<TProbe>(50, 10, 20, 20);
    const auto take = [](UINT number) {
        MSG message{};
        for (int polls = 0; !PeekMessageA(&message, nullptr, number, number, PM_REMOVE) && polls < 3000; ++polls)
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_INPUT);
        EXPECT_EQ(message.message, number) << "it never came";
        return message;
    };
    const struct {
        const char* Then;
        std::function<void()> AfterTheLoop;
        TControl* Holder;
    } cases[] = {
        {"nothing more", [] {}, nullptr},
        {"the capture goes to another control", [&] { SetCaptureControl(&other); }, &other},
        {"a right press comes",
         [&] {
             SendMouse(MOUSEEVENTF_RIGHTDOWN);
             const MSG press = take(WM_RBUTTONDOWN);
             DispatchMessageA(&press);
         },
         &probe},
    };
    const auto* test = std::begin(cases);
    auto loop = [&](TObject*, TMouseButton button, TShiftState, TPoint) {
        if (button != mbLeft)
            return;
        SendMouse(MOUSEEVENTF_LEFTUP);
        take(WM_LBUTTONUP);
        test->AfterTheLoop();
    };
    probe.OnMouseDown = TMouseEvent::To(loop);
    for (; test != std::end(cases); ++test) {
        MovePointer(probe.ClientToScreen({5, 5}));
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        ASSERT_TRUE(PumpUntil([&] { return probe.Log.starts_with("down0"); })) << test->Then;
        EXPECT_EQ(GetCaptureControl(), test->Holder) << test->Then;
        if (test->Holder == &probe) {
            SendMouse(MOUSEEVENTF_RIGHTUP);
            EXPECT_TRUE(PumpUntil([&] { return GetCapture() == nullptr; })) << test->Then;
        }
        SetCaptureControl(nullptr);
        probe.TakeLog();
    }
}

TEST_F(MouseInput, AHandlerMayDestroyTheWholeWindow) {
    for (const bool onPress : {true, false}) {
        auto panel = std::make_unique<TWinControl>();
        panel->SetBounds(0, 0, 50, 50);
        panel->SetParent(&Form);
        auto& probe = panel->Own<TProbe>();
        probe.SetBounds(0, 0, 20, 20);
        probe.SetParent(panel.get());
        auto destroy = [&](auto&&...) { panel.reset(); };
        if (onPress)
            probe.OnMouseDown = TMouseEvent::To(destroy);
        else
            probe.OnClick = TNotifyEvent::To(destroy);

        Click(probe, {1, 1});
        EXPECT_FALSE(panel);
        EXPECT_EQ(GetCaptureControl(), nullptr);
    }
}

TEST_F(MouseInput, TheReleaseThatAMoveCausesMayDestroyTheControl) {
    auto control = std::make_unique<TGraphicControl>();
    control->SetBounds(0, 0, 20, 20);
    control->SetParent(&Form);
    auto destroy = [&](auto&&...) { control.reset(); };
    control->OnMouseUp = TMouseEvent::To(destroy);

    Mouse(*control, WM_LBUTTONDOWN, {1, 1}, MK_LBUTTON);
    control->SetParent(nullptr);
    EXPECT_FALSE(control);
}

TEST_F(MouseInput, AnExceptionInAHandlerIsReportedAndGoesNoFurther) {
    std::string reported;
    auto report = [&](TObject*, const std::exception& error) { reported = error.what(); };
    Application().OnException = decltype(Application().OnException)::To(report);
    auto fail = [](TObject*) { throw EException("Broken"); };
    Form.OnClick = TNotifyEvent::To(fail);

    Click(Form, {5, 5});
    EXPECT_EQ(reported, "Broken");
}

TEST_F(MouseInput, ARealRightClickOpensTheControlsMenu) {
    TRecordingMenu menu;
    auto& probe = Add<TProbe>(10, 10, 20, 20);
    probe.PopupMenu = &menu;
    const TPoint at = probe.ClientToScreen({3, 4});
    MovePointer(at);
    SendMouse(MOUSEEVENTF_RIGHTDOWN);
    SendMouse(MOUSEEVENTF_RIGHTUP);

    ASSERT_TRUE(PumpUntil([&] { return menu.PopupComponent() == &probe; }));
    EXPECT_EQ(menu.PopupPoint, at);
    Form.FreeComponent(&probe);
    EXPECT_TRUE(menu.Orphaned);
    EXPECT_EQ(menu.PopupComponent(), nullptr);
}

TEST_F(MouseInput, TrackingReportsHintEnterAndLeaveUnlessTheMouseIsCaptured) {
    auto& first = Add<TProbe>(10, 10, 20, 20);
    auto& second = Add<TProbe>(50, 10, 20, 20);
    second.Hint = "short|long";
    second.SetEnabled(false);
    const auto hover = [](TControl& control) {
        MovePointer(control.ClientToScreen({5, 5}));
        Application().TrackMouse();
    };

    hover(first);
    first.SetMouseCapture(true);
    hover(second);
    EXPECT_EQ(first.Log + second.Log, "enter ");
    first.SetMouseCapture(false);
    hover(second);
    EXPECT_EQ(first.Log + second.Log, "enter leave enter ");
    EXPECT_EQ(Application().Hint(), "short|long");

    Form.FreeComponent(&second);
    hover(first);
    EXPECT_EQ(Application().MouseControl.Get(), &first);
}

} // namespace
