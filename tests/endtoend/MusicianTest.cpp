#include "harness/LibraryTest.h"

using Musician = TLibraryTest;

namespace {

/// Runs a gesture and returns the window classes of the menus that opened during it, ours or Windows' own. Each is
/// closed with Escape as soon as it shows.
std::vector<std::string> MenusOpenedBy(const std::function<void()>& gesture) {
    // A menu's loop dispatches timer messages, so the watch goes on inside it.
    static std::vector<std::string> opened;
    opened.clear();
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR, DWORD) CALLBACK {
        for (const char* menuClass : {"#32768", "TQuickPopupMenuWindow"}) {
            if (IsWindowVisible(FindWindowA(menuClass, nullptr)) && (opened.empty() || opened.back() != menuClass)) {
                opened.emplace_back(menuClass);
                PressKey(VK_ESCAPE);
            }
        }
    });
    gesture();
    KillTimer(nullptr, timer);
    return opened;
}

/// The part of a top-level window that lies under the pointer, as a hit test names it.
LRESULT PartUnderPointer(HWND window) {
    POINT pointer;
    GetCursorPos(&pointer);
    return SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(pointer.x, pointer.y));
}

} // namespace

TEST_F(Musician, BuildsAControllerAndFindsItAgainInTheSavedSong) {
    const int tag = Instance->Tag();
    Host.ParamMenu = {{"&Automate"}, {"&Link"}};
    Open(*Instance);

    DragUp(0, 32);
    Release();
    EXPECT_EQ(Calls.Take(ckParamChanged), (std::vector<THostCall>{{ckParamChanged, tag, 0, 16384}}));
    EXPECT_EQ(Tick(), 16384);

    Type(FormulaAt, "a*(1+b");
    Press(VK_RETURN);
    EXPECT_TRUE(ErrorLineIsRed());
    EXPECT_EQ(Tick(), std::nullopt);
    EXPECT_TRUE(HasKeyboard(FormulaAt)) << "the typo can be fixed at once";

    TypeText(")*2");
    Press(VK_RETURN);
    EXPECT_FALSE(ErrorLineIsRed());
    EXPECT_EQ(GetFocus(), Window.Handle());
    EXPECT_EQ(Tick(), 32768);

    UseMenu(1, [] { PressKey('R'); });
    EXPECT_EQ(Calls.Take(ckParamChanged), (std::vector<THostCall>{{ckParamChanged, tag, 1, 32768}}));
    EXPECT_EQ(Tick(), 49152);

    Type(PageAt, "Opens the filter");
    Click(GraphTabAt);
    const std::string saved = Instance->SaveState();
    const TStateRecord state = TStateRecord::Decode(saved);
    EXPECT_EQ(state.Params, (std::array{16384, 32768, 0}));
    EXPECT_EQ(state.Formula, "a*(1+b)*2");
    EXPECT_NE(state.Notes.find("Opens the filter"), std::string::npos);
    EXPECT_EQ(state.Page, 1);

    // Only the graph and the meter show what no state keeps.
    const auto looks = [&] {
        std::vector<std::vector<TColor>> pictures = {Picture({0, 0, 250, 108})};
        Click(InfoTabAt);
        pictures.push_back(Picture({0, 90, 269, 161}));
        return pictures;
    };
    const auto before = looks();
    Instance->ShowEditor(nullptr);
    const TPlugInstance second(Host, Library->Factory());
    second.LoadState(saved);
    Open(second);
    EXPECT_TRUE(looks() == before);
    EXPECT_EQ(Tick(), 49152);
}

TEST_F(Musician, ReadsHintsWhilePointingAndValuesWhileDragging) {
    Open(*Instance);
    const std::pair<TPoint, const char*> cases[] = {
        {KnobAt[2] + TPoint{16, 16}, "^b^ac parameter"},
        {FormulaAt, "Formula editor"},
        {GraphTabAt + TPoint{0, 7}, "View information / output meter graph"},
        {PageAt, "Info / comments"},
    };
    for (const auto& [at, hint] : cases) {
        PointAt(at);
        Host.Idle();
        EXPECT_EQ(TakeHint(), hint);
    }

    DragUp(1, 64);
    Host.Idle();
    EXPECT_EQ(TakeHint(), "^^0.500^50%");
    Release();
}

TEST_F(Musician, CompilesWithTheButtonWhichLightsUpUnderThePointer) {
    const TRect button = {74, 42, 119, 52};
    Open(*Instance);
    const auto atRest = Picture(button);
    Type(FormulaAt, "0.25");
    EXPECT_EQ(Tick(), std::nullopt);
    Click(CompileButtonAt);
    EXPECT_EQ(Tick(), 16384);

    EXPECT_TRUE(PumpUntil([&] { return Picture(button) != atRest; }));
    PointAt(PageAt);
    EXPECT_TRUE(PumpUntil([&] { return Picture(button) == atRest; }));
}

TEST_F(Musician, ChoosesAnEntryOfTheHostForTheRightInstanceAndKnob) {
    Host.ParamMenu = {{"&Automate"}, {"&Edit", meDisabled}, {"&Link"}};
    const TPlugInstance second(Host, Library->Factory());
    const TPlugInstance third(Host, Library->Factory());
    Open(second);
    UseMenu(1, [&] {
        EXPECT_EQ(TakeCommands(hdGetParamMenuEntry).back(), (THostCall{ckCommand, second.Tag(), 1, 3, 18}));
        PressKey('L');
    });
    EXPECT_EQ(Calls.Take(ckCommand), (std::vector<THostCall>{{ckCommand, second.Tag(), 1, 2, 0}}));
}

// Windows makes a menu of every right release, so letting go of the right button after a slow stretch of a drag
// opened the knob's menu, or the host's window menu where the hidden pointer had gone up over the caption.
TEST_F(Musician, SlowsADragWithTheRightButtonAndLetsGoOfItWithoutAMenu) {
    Open(*Instance);
    const struct {
        const char* Where;
        std::optional<int> DragUp;
        LRESULT Under; ///< The part of the host's window under the pointer.
        std::vector<std::string> Menus;
    } cases[] = {
        {"over the knob", 2, HTCLIENT, {}},
        {"over the caption", KnobAt[0].Y + GetSystemMetrics(SM_CYCAPTION) / 2, HTCAPTION, {}},
        {"over the knob, without a drag", std::nullopt, HTCLIENT, {"TQuickPopupMenuWindow"}},
    };
    const auto page = [&] { return TStateRecord::Decode(Instance->SaveState()).Page; };
    for (const auto& test : cases) {
        const int before = page();
        const auto gesture = [&] {
            if (test.DragUp)
                DragUp(0, *test.DragUp);
            else
                PointAt(KnobAt[0]);
            EXPECT_EQ(PartUnderPointer(Window.Handle()), test.Under) << test.Where;
            SendMouse(MOUSEEVENTF_RIGHTDOWN);
            SendMouse(MOUSEEVENTF_RIGHTUP);
            if (test.DragUp)
                Release();
            Click(before == 0 ? GraphTabAt : InfoTabAt);
            EXPECT_TRUE(PumpUntil([&] { return page() != before; })) << test.Where << ": the next click was lost";
        };
        EXPECT_EQ(MenusOpenedBy(gesture), test.Menus) << test.Where;
    }
}

// Windows makes a menu of the release that ends a right-button drag too: letting go of the page selector over the
// host's caption opened the host's window menu, which kept the next click, and over a knob the knob's menu.
TEST_F(Musician, LetsGoOfARightButtonDragOfThePagesWithoutAMenu) {
    Open(*Instance);
    const struct {
        const char* Where;
        TPoint To;
        LRESULT Under;
        int Page;
    } cases[] = {
        {"over the caption", {InfoTabAt.X, -GetSystemMetrics(SM_CYCAPTION) / 2}, HTCAPTION, 0},
        {"over a knob", KnobAt[0], HTCLIENT, 1},
        {"where it began", InfoTabAt, HTCLIENT, 0},
    };
    const auto page = [&] { return TStateRecord::Decode(Instance->SaveState()).Page; };
    for (const auto& test : cases) {
        const auto gesture = [&] {
            PointAt(InfoTabAt);
            SendMouse(MOUSEEVENTF_RIGHTDOWN);
            PointAt(test.To);
            EXPECT_EQ(PartUnderPointer(Window.Handle()), test.Under) << test.Where;
            SendMouse(MOUSEEVENTF_RIGHTUP);
            PumpMessages();
            EXPECT_EQ(page(), test.Page) << test.Where;
            Click(test.Page == 0 ? GraphTabAt : InfoTabAt);
            EXPECT_TRUE(PumpUntil([&] { return page() != test.Page; })) << test.Where << ": the next click was lost";
        };
        EXPECT_EQ(MenusOpenedBy(gesture), std::vector<std::string>{}) << test.Where;
    }
}
