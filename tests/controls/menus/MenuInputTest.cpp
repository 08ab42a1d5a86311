/*
 * Drives an open TQuickPopupMenu with keys, pointer moves and mouse buttons, and checks what is
 * selected, chosen and closed. A test fills the menu and passes Run a list of steps, which act or
 * check while the menu is open; the result is true where the menu closed and false where it was
 * still open after the last step. Expect takes the selected caption of each open window, from the
 * root inwards, with "" for no selection. Clicked collects the chosen captions, and
 * FormButtonEvents shows whether the form under the menu heard of a mouse button.
 */
#include "controls/MyTransBtn.h"
#include "controls/menus/MenuTest.h"

namespace {

class MenuInput : public TMenuTest {
protected:
    MenuInput() {
        Form.OnMouseDown = TMouseEvent::To(countButton_);
        Form.OnMouseUp = TMouseEvent::To(countButton_);
    }

    std::vector<int> Opacities() const {
        std::vector<int> opacities;
        for (const auto& window : Menu->Windows())
            opacities.push_back(window->AlphaBlendValue());
        return opacities;
    }

    // The step runs later than this call, so it keeps its own copy of the expected values.
    TStep ExpectOpacities(const std::vector<int>& expected) {
        return [=, this] { EXPECT_EQ(Opacities(), expected); };
    }

    // The item's place is looked up when the step runs, because the menu has no window before it
    // opens. The message is posted, so the step returns before it is handled.
    TStep DoubleClick(const std::string& caption) {
        return [=, this] {
            MovePointer(CentreOf(caption));
            PostMessageA(Window().Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
        };
    }

    int FormButtonEvents = 0;

private:
    std::function<void(TObject*, TMouseButton, TShiftState, TPoint)> countButton_ = [this](auto...) {
        ++FormButtonEvents;
    };
};

TEST_F(MenuInput, UpAndDownWrapAndSkipWhatCannotBeChosen) {
    // A leading "-" makes a heading or a separator, unless qmfNormalCaption is set, as for "-5
    // dB". That leaves "First" and "-5 dB" to choose from, so Up starts at the last of them and
    // two presses of Down lead from "First" back to it.
    Fill({"-Heading", "First", "-", "Disabled", "Hidden", "-5 dB", "-"});
    Item("Disabled").Enabled = false;
    Item("Hidden").Visible = false;
    Item("-5 dB").Flags = {qmfNormalCaption};

    Run({Keys({VK_UP}), Expect({"-5 dB"}), Keys({VK_UP}), Expect({"First"}), Keys({VK_UP}), Expect({"-5 dB"})});
    EXPECT_TRUE(
        Run({Keys({VK_DOWN}), Expect({"First"}), Keys({VK_DOWN, VK_DOWN}), Expect({"First"}), Keys({VK_RETURN})}));
    EXPECT_EQ(Clicked, TCaptions{"First"});
}

TEST_F(MenuInput, AnEmptyMenuIgnoresKeysAndNoneReachesTheFocusedControl) {
    auto failKey = [](TObject*, WORD& key, TShiftState) { ADD_FAILURE() << key; };
    Form.OnKeyDown = TKeyEvent::To(failKey);
    Form.SetFocus();
    EXPECT_FALSE(Run({Keys({VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_RETURN, 'A'}), Expect({""})}));
}

TEST_F(MenuInput, KeysGoInAndOutOfSubmenus) {
    FillThreeLevels();
    // Right opens the submenu without a selection, so Up wraps to its last item, "Deeper", and
    // Enter opens that one's submenu instead of closing the menu. Left and Escape both go back one
    // level. At the root Left does nothing, while Escape closes the menu.
    EXPECT_TRUE(Run({Keys({VK_DOWN, VK_DOWN, VK_RIGHT}), Expect({"More", ""}), Keys({VK_UP, VK_RETURN, VK_DOWN}),
                     Expect({"More", "Deeper", "Three"}), Keys({VK_LEFT}), Expect({"More", "Deeper"}),
                     Keys({VK_ESCAPE}), Expect({"More"}), Keys({VK_LEFT}), Expect({"More"}), Keys({VK_ESCAPE})}));
    EXPECT_EQ(Clicked, (TCaptions{"More", "Deeper"})) << "a submenu's item is clicked as it opens";
}

TEST_F(MenuInput, LeftAndRightKeepTheirHeightAcrossColumns) {
    Fill({"A1", "A2", "A3", "B1", "B2", "C1", "C2", "C3"});
    Item("B1").Break = Item("C1").Break = mbBreak;
    // Right from B2 would land on C2, so with that disabled the selection goes to C3. The next
    // Right wraps to A3. From there Left twice passes C3 and ends at B2, since column B has no
    // third row.
    Item("C2").Enabled = false;
    Run({Keys({VK_DOWN, VK_DOWN, VK_RIGHT}), Expect({"B2"}), Keys({VK_RIGHT}), Expect({"C3"}), Keys({VK_RIGHT}),
         Expect({"A3"}), Keys({VK_LEFT, VK_LEFT}), Expect({"B2"})});
}

TEST_F(MenuInput, AKeyChoosesItsOnlyMatchAndCyclesThroughSeveral) {
    // An item with a mnemonic answers to that letter alone: 'Q' does not find "Q&uit", and 'R'
    // skips "Re&set". An item without one answers to its first letter, but a mnemonic comes first,
    // so 'A' chooses "Save &as" and not "apple". In "R&B" the ampersand is plain text, so 'R'
    // finds it and 'B' finds nothing.
    Fill({"&Save", "Save &as", "Re&set", "apple", "zoom", "&7", "R&B", "&Off", "Q&uit", ""});
    Item("R&B").Flags = {qmfNormalCaption};
    Item("&Off").Enabled = false;

    const std::pair<WORD, TCaptions> cases[] = {
        {'A', {"Save &as"}}, {'Z', {"zoom"}}, {VK_NUMPAD7, {"&7"}}, {'R', {"R&B"}}, {'B', {}},
        {'O', {}},           {'Q', {}},       {VK_F5, {}},
    };
    for (const auto& [key, clicked] : cases) {
        Clicked.clear();
        EXPECT_EQ(Run({Keys({key})}), !clicked.empty()) << key;
        EXPECT_EQ(Clicked, clicked) << key;
    }
    // Two items have the mnemonic 'S', so the key just moves the selection between them and the
    // menu stays open.
    EXPECT_FALSE(
        Run({Keys({'S'}), Expect({"&Save"}), Keys({'S'}), Expect({"Re&set"}), Keys({'S'}), Expect({"&Save"})}));
}

TEST_F(MenuInput, HelpAsksForTheNearestContextUnlessAModifierIsDown) {
    FillThreeLevels();
    Menu->HelpContext = 1;
    Item("More").HelpContext = 2;
    Item("Three").HelpContext = 3;
    std::vector<int> asked;
    auto note = [&](int context) { asked.push_back(context); };
    Application().OnHelp = TEvent<int>::To(note);

    const TStep help = [&] { PostMessageA(Form.Handle(), 0x4D, 0, 0); };
    // With nothing selected the menu's own context, 1, is asked for. After 'M' and 'D' the
    // selected "Deeper" has none, so the 2 of "More" above it counts. Down selects "Three" with
    // its 3, and the last request, with Control down, adds nothing.
    Run({help, Keys({'M', 'D'}), help, Keys({VK_DOWN}), help, [] { SendKey(VK_CONTROL, true); }, help,
         [] { SendKey(VK_CONTROL, false); }});
    EXPECT_EQ(asked, (std::vector{1, 2, 3}));
}

TEST_F(MenuInput, AClickChoosesOnceAfterClosingAndNothingUnderTheMenuHearsOfIt) {
    Fill({"One", "Two"});
    // The handler notes whether a menu is still open, as a handler must be able to count on the
    // menu being closed.
    auto check = [&](TObject*) { Clicked.emplace_back(CurrentMenu() ? "while open" : "closed"); };
    Item("Two").OnClick = TNotifyEvent::To(check);

    EXPECT_TRUE(Run({PointAt("Two"), Expect({"Two"}), LeftClick()}));
    EXPECT_TRUE(Run({PointAt("One"), Buttons({MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP})}));
    // A message can be addressed to the window underneath, as when that had the capture.
    EXPECT_TRUE(Run({PointAt("One"), [&] { PostMessageA(Form.Handle(), WM_LBUTTONUP, 0, 0); }}));
    EXPECT_EQ(Clicked, (TCaptions{"closed", "One", "One"}));
    EXPECT_EQ(FormButtonEvents, 0);
}

TEST_F(MenuInput, AClickOnWhatCannotBeChosenKeepsTheMenuOpenAndEnterClosesIt) {
    Fill({"-", "Disabled"});
    Item("Disabled").Enabled = false;
    EXPECT_TRUE(Run({PointAt("-"), LeftClick(), PointAt("Disabled"), LeftClick(), Keys({VK_RETURN})}));
    EXPECT_EQ(Clicked, TCaptions{});
}

TEST_F(MenuInput, AClickOutsideClosesTheMenuAndStillArrives) {
    Fill({"One"});
    EXPECT_TRUE(Run({PointAt(BesideTheMenu), LeftClick()}));
    // The press that closes the menu and its release both reach the form.
    EXPECT_EQ(FormButtonEvents, 2);

    EXPECT_TRUE(
        Run({PointAt("One"), Buttons({MOUSEEVENTF_LEFTDOWN}), PointAt(BesideTheMenu), Buttons({MOUSEEVENTF_LEFTUP})}));
    EXPECT_EQ(Clicked, TCaptions{});
}

TEST_F(MenuInput, TheReleaseOfTheButtonThatOpenedTheMenuChoosesOnlyAfterALeftDragIntoIt) {
    Fill({"One"});
    // Where the item will be once the menu opens; there is no window yet to ask.
    const TPoint onTheItem = PopupPoint + TPoint{20, 10};
    const std::tuple<DWORD, DWORD, TPoint, bool> cases[] = {
        {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, BesideTheMenu, false},
        {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, onTheItem, false},
        {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, BesideTheMenu, true},
    };
    for (const auto& [press, release, at, chooses] : cases) {
        // The button goes down before the menu opens, so the menu sees the release without its
        // press.
        MovePointer(at);
        SendMouse(press);
        PumpMessages();
        EXPECT_EQ(Run({PointAt("One"), Buttons({release})}), chooses) << press;
        EXPECT_EQ(GetCapture(), nullptr);
    }
    EXPECT_EQ(Clicked, TCaptions{"One"});
}

TEST_F(MenuInput, RestingOpensAndClosesSubmenusAndTheWindowsBehindFade) {
    FillThreeLevels();
    // The window in front has an opacity of 251, and each one behind it has 22 less: 229, then
    // 207. Pointing at "Deeper" again brings its window to the front, so the root rises to 229.
    // Without options nothing fades.
    Run({PointAt("More"), UntilWindows(2), PointAt("Deeper"), UntilWindows(3), PointAt("Three"),
         Expect({"More", "Deeper", "Three"}), ExpectOpacities({207, 229, 251}),
         [&] { EXPECT_EQ(CentreOf("Three").Y, CentreOf("Deeper").Y); },
         [&] { EXPECT_EQ(Window(2).Left(), Window(1).BoundsRect().Right - 2); }, PointAt("Deeper"),
         ExpectOpacities({229, 251, 251}), [&] { Menu->SetOptions({}); }, ExpectOpacities({251, 251, 251}),
         PointAt("Last"), UntilWindows(1), Expect({"Last"})});
}

TEST_F(MenuInput, CuttingAcrossANeighbourIntoTheSubmenuKeepsItOpen) {
    FillThreeLevels();
    // Posted moves are handled before any timer, however slow the machine.
    const TStep cutAcross = [&] {
        for (const char* caption : {"Last", "Two"}) {
            MovePointer(CentreOf(caption));
            PostMessageA(Window().Handle(), WM_MOUSEMOVE, 0, 0);
        }
    };
    // "Last" lies on the way from "More" to "Two" and would close the submenu if the pointer
    // rested there. Reaching "Two" has to cancel that, so no item may be pending. A middle click
    // then closes the submenu and leaves "More" selected.
    Run({PointAt("More"), LeftClick(), cutAcross, Expect({"More", "Two"}), [&] { EXPECT_FALSE(Menu->PendingItem()); },
         Buttons({MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}), Expect({"More"})});
}

TEST_F(MenuInput, ADoubleClickChoosesASubmenusDefaultAtOnceAndItsReleaseReachesNothing) {
    FillThreeLevels();
    Item("Two").Default = true;
    Item("More").OnClick = {}; // Whether its submenu opens first depends on the machine's speed.
    // The button stays down from the press to the release, as at a double click.
    const auto doubleClickThenRelease = [&](const std::function<TPoint()>& releaseAt) {
        // The steps outlive this call and so hold a copy of releaseAt. It is called inside the
        // step, because an item has a place on the screen just while the menu is open.
        return std::vector<TStep>{PointAt("More"), Buttons({MOUSEEVENTF_LEFTDOWN}), [=, this] {
                                      const TPoint at = releaseAt();
                                      DoubleClick("More")();
                                      MovePointer(at);
                                      SendMouse(MOUSEEVENTF_LEFTUP);
                                  }};
    };
    const std::pair<const char*, std::function<TPoint()>> releases[] = {
        {"on the item", [&] { return CentreOf("More"); }},
        {"on another item", [&] { return CentreOf("Last"); }},
        {"beside the menu", [] { return BesideTheMenu; }},
    };
    for (const auto& [where, at] : releases) {
        Clicked.clear();
        EXPECT_TRUE(Run(doubleClickThenRelease(at))) << where;
        EXPECT_EQ(Clicked, TCaptions{"Two"}) << where;
        EXPECT_EQ(FormButtonEvents, 0) << where;
        EXPECT_EQ(GetCapture(), nullptr) << where;
    }

    Item("Two").Enabled = false;
    // With the default item disabled the double click chooses nothing, and its release beside the
    // menu must not count as a click outside.
    EXPECT_FALSE(Run(doubleClickThenRelease([] { return BesideTheMenu; }))) << "the release closes nothing";
    EXPECT_EQ(FormButtonEvents, 0);
}

TEST_F(MenuInput, TheHintOfTheSelectedItemGoesToTheApplication) {
    Fill({"One", "Two"});
    Item("One").Hint = "short|long";
    // The application gets the part of the hint after the bar. The second item has no hint, and
    // selecting it must clear the first one's.
    Run({Keys({VK_DOWN}), [] { EXPECT_EQ(Application().Hint(), "long"); }, Keys({VK_DOWN}),
         [] { EXPECT_EQ(Application().Hint(), ""); }});
}

TEST_F(MenuInput, AButtonHandsOverItsAlignmentAndItsColourForOneOpening) {
    FillThreeLevels();
    auto& button = Add<TQuickBtn>(200, 200, 30, 20);
    button.PopupMenu = Menu.get();
    button.PopupAlign = Popup_Top;
    button.Options.Include(tbOwnPopupProp);
    button.SetColor(0x0000FF);

    // Read before the menu opens, to compare with both openings: the one through the button mixes
    // in the button's colour, the later one through Run must not.
    const TColor plain = DefaultMenuProp().BackColor;
    Steer(
        [&] {
            Mouse(button, WM_RBUTTONDOWN, {5, 5}, MK_RBUTTON);
        },
        {[&] {
            // Popup_Top puts the lower left corner of the menu on the upper left corner of the
            // button.
            EXPECT_EQ((TPoint{Window().Left(), Window().BoundsRect().Bottom}), button.ClientToScreen({}));
            EXPECT_EQ(Window().Color(), ColorizeColor(plain, 0x0000FF));
        }});
    Run({[&] { EXPECT_EQ(Window().Color(), plain); }});
}

} // namespace
