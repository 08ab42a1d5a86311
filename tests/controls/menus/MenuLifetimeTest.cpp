// The menu's loop dispatches the host's messages. Freed memory is poisoned here, so touching it shows.

#include "controls/menus/MenuTest.h"
#include "toolkit/Toolkit.h"
#include "toolkit/UtilityWindow.h"

#include <atomic>
#include <thread>

namespace {

// Opens the three-level menu and then takes away something that its loop still needs: a window, an
// item, the menu itself or the whole toolkit. ExpectClosed holds the state that must be left
// whatever ended the menu.
class MenuLifetime : public TMenuTest {
protected:
    MenuLifetime() { FillThreeLevels(); }

    static int MenuWindows() { return CountWindows("TQuickPopupMenuWindow"); }

    /// What the plug-in does when its last instance goes.
    static void ShutDown() {
        CloseCurrentMenu();
        ReleaseToolkitWindows();
    }

    void ExpectClosed() const {
        EXPECT_FALSE(CurrentMenu());
        EXPECT_EQ(Screen().Cursor(), crDefault);
        EXPECT_EQ(MenuWindows(), 0);
        // A test may have destroyed the menu, and then there is nothing left to ask.
        EXPECT_TRUE(!Menu || !(Menu->Running() || Menu->RootWindow() || Menu->HoverWindow() || Menu->PendingItem()));
    }
};

TEST_F(MenuLifetime, WhatTakesTheUserElsewhereClosesTheMenu) {
    const auto post = [&](UINT message) -> TStep { return [=, this] { PostMessageA(Form.Handle(), message, 0, 0); }; };
    // The key stays down from this run to the next, where its release closes the menu. The press
    // alone does not.
    EXPECT_FALSE(Run({[] { SendKey(VK_MENU, true); }}));
    EXPECT_TRUE(Run({[] { SendKey(VK_MENU, false); }}));
    EXPECT_TRUE(Run({[&] { SendMessageA(Form.Handle(), WM_ACTIVATEAPP, FALSE, 0); }}));
    EXPECT_TRUE(Run({post(WM_NCRBUTTONDOWN)}));
    EXPECT_TRUE(Run({[&] { DestroyWindow(Window().Handle()); }}));
    EXPECT_TRUE(Run({post(WM_CLOSE)}));
    EXPECT_FALSE(Form.Visible()) << "the message is dispatched as well";
    ExpectClosed();
}

TEST_F(MenuLifetime, MenuWindowsThatWindowsDestroysAreFreedAllTheSame) {
    // The release posted to a window that is being destroyed goes with it.
    const TUniqueWindow host(CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
    // Makes the host the owner of the menu's windows. Windows destroys owned windows together with
    // their owner, which the last case relies on.
    Application().Handle = host.get();
    const std::pair<const char*, std::function<HWND()>> cases[] = {
        {"the submenu's window", [&] { return Window(1).Handle(); }},
        {"the root window", [&] { return Window(0).Handle(); }},
        {"their owner, the host's window", [&] { return host.get(); }},
    };
    for (const auto& [what, doomed] : cases) {
        // Weak references turn empty when their windows are freed. Both levels must go in each
        // case, even if just the submenu's window was destroyed.
        std::vector<TWeak<TQuickPopupMenuWindow>> levels;
        Run({Keys({'M'}), UntilWindows(2), [&] {
                 levels = {&Window(0), &Window(1)};
                 DestroyWindow(doomed());
             }});
        EXPECT_FALSE(levels.at(0)) << what;
        EXPECT_FALSE(levels.at(1)) << what;
    }
    // The host window dies with this test, so the application must not keep its handle.
    Application().Handle = nullptr;
}

TEST_F(MenuLifetime, AFramePressClosesTheMenuEvenIfAnotherLoopTakesIt) {
    TForm framed;
    framed.SetBounds(600, 100, 200, 200);
    framed.SetVisible(true);
    EXPECT_TRUE(Run({[] {
        // Ten pixels below the form's upper edge, on its title bar. PumpMessages then takes the
        // press from the queue before the menu's loop can see it.
        MovePointer({700, 110});
        SendMouse(MOUSEEVENTF_MIDDLEDOWN);
        SendMouse(MOUSEEVENTF_MIDDLEUP);
        PumpMessages();
    }}));
}

TEST_F(MenuLifetime, ARequestToQuitStaysPending) {
    MSG message{};
    Steer(
        [&] {
            Menu->Popup(PopupPoint);
            // Windows delivers WM_QUIT after the other posted messages, so those are dispatched
            // first. If the menu's loop had swallowed the request, the queue would run empty and
            // the checks below would fail.
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
                DispatchMessageA(&message);
        },
        {[] { PostQuitMessage(42); }});
    EXPECT_EQ(message.message, UINT{WM_QUIT});
    EXPECT_EQ(message.wParam, 42u);
}

TEST_F(MenuLifetime, AnUntouchedMenuSleepsUntilAnotherThreadClosesIt) {
    std::atomic<int> idleCalls = 0;
    auto count = [&](TObject*, bool&) { ++idleCalls; };
    Application().OnIdle = TEvent<TObject*, bool&>::To(count);
    // The thread waits for the first idle call, which shows that the loop is running, and then
    // closes the menu with a sent message. The handle is fetched on this thread and copied. As the
    // thread is declared after idleCalls, it is joined before the counter goes.
    const std::jthread other([&, window = Form.Handle()] {
        while (idleCalls == 0)
            Sleep(10);
        Sleep(300); // Time for a spinning loop to give itself away.
        SendMessageA(window, WM_ACTIVATEAPP, FALSE, 0);
    });
    Menu->Popup(PopupPoint);
    EXPECT_LT(idleCalls, 20);
}

TEST_F(MenuLifetime, ShuttingDownInsideTheLoopLeavesNoWindowWithoutAnotherMessage) {
    const int windows = CountWindows();
    Steer(
        [&] {
            Menu->Popup(PopupPoint);
            // Counted before any further message is handled, so a window whose release was merely
            // posted would still show up here.
            EXPECT_EQ(CountWindows(), windows);
        },
        {Keys({'M'}), PointAt("Deeper"), [&] {
             ShutDown();
             EXPECT_EQ(CountWindows(), windows);
         }});
    ExpectClosed();
}

// Each hook lets a different event destroy the menu in the middle of its work, and each runs
// twice, with the submenu opened by key and by mouse. Popup has to return without touching the
// menu again.
TEST_F(MenuLifetime, AnyEventMayDestroyTheMenuAndItsWindows) {
    auto destroy = [&](auto&&...) {
        Menu.reset();
        ReleaseToolkitWindows();
    };
    const TStep hooks[] = {
        [&] { Menu->OnPopup = TNotifyEvent::To(destroy); },
        [&] { Menu->OnOpenWindow = TOnOpenWindow::To(destroy); },
        [&] { Item("More").OnClick = TNotifyEvent::To(destroy); },
        [&] { Item("Two").OnMeasureItem = decltype(TMenuItem::OnMeasureItem)::To(destroy); },
        [&] { Item("Two").OnDrawItem = decltype(TMenuItem::OnDrawItem)::To(destroy); },
        [&] { Application().OnHint = TNotifyEvent::To(destroy); },
    };
    for (const bool byMouse : {false, true}) {
        // Runs once the loop is idle and opens the submenu, so that the events of "More" and "Two"
        // get their turn.
        auto openSubmenu = [&](TObject*, bool&) { byMouse ? MovePointer(CentreOf("More")) : PressKey('M'); };
        for (const TStep& hook : hooks) {
            MovePointer(BesideTheMenu);
            // The handler has to go before the hint is cleared, or the destroy of an earlier round
            // would run here. The hint must be empty, so that "A hint" is a change later on.
            Application().OnHint = {};
            Application().SetHint("");
            Menu = std::make_unique<TQuickPopupMenu>();
            FillThreeLevels();
            Item("More").Hint = "A hint";
            hook();
            Application().OnIdle = TEvent<TObject*, bool&>::To(openSubmenu);
            Menu->Popup(PopupPoint);
            EXPECT_FALSE(Menu);
            ExpectClosed();
            // Handles what this round left in the queue before the next menu is made.
            PumpMessages();
        }
    }
}

TEST_F(MenuLifetime, TheDeathOfThePopupComponentClosesTheMenuOrKeepsItShut) {
    auto subject = std::make_unique<TComponent>();
    // Holds subject by reference, so that the second opening passes the new component and not the
    // one already freed.
    const TStep open = [&] { Menu->PopupEx(PopupPoint, subject.get(), nullptr); };
    EXPECT_TRUE(Steer(open, {Keys({'M'}), [&] { subject.reset(); }}));

    subject = std::make_unique<TComponent>();
    auto destroy = [&](TObject*) { subject.reset(); };
    Menu->OnPopup = TNotifyEvent::To(destroy);
    // No steps are needed: the component dies in OnPopup, and the menu must not open at all.
    EXPECT_TRUE(Steer(open, {}));
    ExpectClosed();
}

TEST_F(MenuLifetime, ItemsMayDieWhileShownSelectedPendingOrChosen) {
    const auto destroy = [&](const char* caption) -> TStep {
        return [=, this] {
            Menu->FreeComponent(&Item(caption));
            // Paints at once, so that a window still holding the freed item would touch it here.
            RedrawWindow(Menu->TopWindow()->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        };
    };
    const TStep destroyPendingItem = [&] {
        Window(1).SelectItem(&Item("Deeper"));
        Menu->ScheduleSubmenu(Item("Deeper"));
        // The pointer moves first, because the item's place cannot be looked up once it is freed.
        // The click that follows in the list of steps then lands where the item was.
        MovePointer(CentreOf("Deeper"));
        destroy("Deeper")();
        MSG tick;
        // Waits for the timer that was to open the submenu of "Deeper" and dispatches it here, so
        // that it surely fires after the item's death.
        GetMessageA(&tick, UtilityWindow(), WM_TIMER, WM_TIMER);
        DispatchMessageA(&tick);
    };
    Steer(
        [&] {
            Menu->Popup(PopupPoint);
            // "Last" was chosen with Enter but dies as soon as Popup returns, so its click must be
            // dropped and not reach a freed item.
            Menu->FreeComponent(&Item("Last"));
        },
        {Keys({'M'}), destroyPendingItem, LeftClick(), destroy("More"), Keys({VK_UP}), Expect({"", "Two"}),
         Keys({VK_LEFT, VK_DOWN, VK_DOWN}), Expect({"Last"}), Keys({VK_RETURN})});
    EXPECT_EQ(std::ranges::count(Clicked, "Last"), 0);
}

TEST_F(MenuLifetime, AMenuOpenedFromInsideTheLoopReplacesTheOpenOne) {
    TQuickPopupMenu other;
    // The inner menu is once another one and once the open menu itself, which then has to close
    // and open again from within its own loop.
    for (TQuickPopupMenu* inner : {&other, Menu.get()}) {
        EXPECT_TRUE(Run({Keys({'M'}),
                         [&] {
                             inner->Popup({300, 300});
                         },
                         [&] {
                             EXPECT_EQ(CurrentMenu(), inner);
                             // The submenu that 'M' opened in the first menu must be gone along
                             // with its root.
                             EXPECT_EQ(MenuWindows(), 1);
                         },
                         Keys({VK_ESCAPE})}));
        ExpectClosed();
    }
}

TEST_F(MenuLifetime, AnExceptionClosesTheMenuOnItsWayOut) {
    // A window that fails before it is shown has no window of its own to take the release.
    auto fail = [](auto&&...) { throw EException("Failed"); };
    Item("More").OnClick = TNotifyEvent::To(fail);
    // 'M' opens the submenu of "More" and so clicks the item, whose handler throws through the
    // menu's loop.
    EXPECT_THROW(Run({Keys({'M'})}), EException);
    TWeak<TQuickPopupMenuWindow> failed;
    auto failOpening = [&](TObject*, TQuickPopupMenuWindow& window) {
        failed = &window;
        fail();
    };
    Menu->OnOpenWindow = TOnOpenWindow::To(failOpening);
    EXPECT_THROW(Run({}), EException);
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->ExistingHandle());
    PumpMessages();
    ExpectClosed();
    EXPECT_FALSE(failed) << "the window is freed once the messages are handled";
}

TEST_F(MenuLifetime, ShowsAnItemOfAnotherMenuUnlessItIsDisabled) {
    TEventCounter announced;
    Menu->OnPopup = announced.Event();
    TQuickPopupMenu other;
    const TStep open = [&] { other.PopupEx(PopupPoint, &Form, &Item("More")); };

    // The submenu of "More" opens as if it were a menu of its own, so 'T' finds "Two" right away.
    // The item is clicked, and OnPopup and PopupComponent are those of the menu that owns it, not
    // of the one that was asked.
    EXPECT_TRUE(Steer(open, {Keys({'T'})}));
    EXPECT_EQ(Clicked, (TCaptions{"More", "Two"}));
    EXPECT_EQ(Menu->PopupComponent(), &Form);

    Item("More").Enabled = false;
    EXPECT_TRUE(Steer(open, {}));
    // The menu announced itself the second time too, although the disabled item then kept it shut.
    EXPECT_EQ(announced.Count, 2);
}

TEST_F(MenuLifetime, OpeningManyTimesLeavesNoWindowOrGdiObjectBehind) {
    Item("One").SetChecked(true);
    const auto openAll = [&] {
        Run({Keys({'M', 'D', VK_DOWN}), Expect({"More", "Deeper", "Three"}), Keys({VK_RETURN})});
    };
    // One opening before the counts, so that whatever is made once and then kept does not look
    // like a leak. After that, a single object lost per opening would add 20.
    openAll();
    const int windows = CountWindows();
    const int objects = CountGdiObjects();
    for (int round = 0; round < 20; ++round)
        openAll();
    EXPECT_EQ(CountWindows(), windows);
    EXPECT_EQ(CountGdiObjects(), objects);
}

} // namespace
