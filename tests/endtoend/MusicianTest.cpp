#include "harness/LibraryTest.h"

using Musician = TLibraryTest;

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
