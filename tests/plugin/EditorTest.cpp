/*
 * Tests the editor window against a real message queue: where the panel lives, focus, refreshes,
 * the graph, menus, and news that comes from another thread. Ticks and parameter changes take
 * effect in the plugin at once, while the editor catches up when messages are pumped, so many
 * checks depend on whether they stand before or after PumpMessages. Two derived fixtures start the
 * plugin in a folder that lacks its files or holds damaged notes.
 */
#include "editor/SynthRes.h"
#include "plugin/PlugTest.h"
#include "toolkit/Capture.h"

#include <filesystem>
#include <fstream>
#include <thread>

namespace {

class EditorSide : public TPlugTest {
protected:
    using TPlugTest::TPlugTest;

    // Pumping comes after all the ticks, so the painting shows their combined result.
    void TickAndPaint(int count) {
        for (int tick = 0; tick < count; ++tick)
            Host.Tick();
        PumpMessages();
    }

    void ShowGraph() {
        Window.Show(*Instance);
        Editor().PageSelect->SetValueEx(1, true);
        PumpMessages();
    }

    TColor GraphPixel(TPoint at) const {
        return PixelAt(Plug().EditorHandle, Editor().MeterVisual->BoundsRect().TopLeft() + at);
    }

    /// The row of a column in which the graph's line is.
    int GraphRow(int x) const {
        // The line is the column's greenest pixel, and the topmost wins a tie. Row 0 is therefore
        // also the answer for a column without any line.
        int brightest = 0;
        for (int y = 1; y < Editor().MeterVisual->Height(); ++y) {
            if (GetGValue(GraphPixel({x, y})) > GetGValue(GraphPixel({x, brightest})))
                brightest = y;
        }
        return brightest;
    }

    // Takes just the refresh messages out of the queue and dispatches each, so that the editor
    // handles it and may be sent another.
    int TakeRefreshMessages() const {
        int count = 0;
        for (MSG message; PeekMessageA(&message, Editor().Handle(), WM_REFRESHMETERS, WM_REFRESHMETERS, PM_REMOVE);) {
            DispatchMessageA(&message);
            ++count;
        }
        return count;
    }
};

class EditorWithoutFiles : public EditorSide {
protected:
    EditorWithoutFiles() : EditorSide("C:\\Nowhere\\") {}
};

/// Gives the editor a folder whose page of notes breaks off.
class EditorWithDamagedNotes : public EditorSide {
protected:
    // The base constructor already starts the plugin, so the folder must be filled while its
    // argument is computed. MakeFolder is static because no object exists at that point.
    EditorWithDamagedNotes() : EditorSide(MakeFolder()) {}
    ~EditorWithDamagedNotes() override { std::filesystem::remove_all(Folder()); }

    static std::filesystem::path Folder() { return std::filesystem::temp_directory_path() / "VelkinDamagedNotes"; }

    static std::string MakeFolder() {
        std::filesystem::create_directories(Folder());
        // The group is never closed. The temporary stream closes at the end of this statement, so
        // the file is complete on disk before the plugin reads it.
        std::ofstream(Folder() / "DefaultInfo.rtf") << "{\\rtf1\\ansi Half a page";
        return Folder().string() + "\\";
    }
};

} // namespace

TEST_F(EditorSide, ThePanelMovesBetweenTheHostAndTheHiddenForm) {
    Window.Show(*Instance);
    RECT bounds;
    GetWindowRect(Plug().EditorHandle, &bounds);
    EXPECT_EQ(FromWin32(bounds).TopLeft(), ScreenPoint(Window.Handle(), {0, 0}));
    EXPECT_EQ(Editor().SynthPanel->BoundsRect(), (TRect{0, 0, 269, 161}));
    EXPECT_TRUE(IsWindowVisible(Plug().EditorHandle));

    Instance->ShowEditor(nullptr);
    // Hidden, the panel hangs on the editor's own form instead of the host's window and keeps its
    // bounds.
    EXPECT_EQ(GetParent(Plug().EditorHandle), Editor().Handle());
    EXPECT_FALSE(IsWindowVisible(Plug().EditorHandle));
    EXPECT_EQ(Editor().SynthPanel->BoundsRect(), (TRect{0, 0, 269, 161}));
}

TEST_F(EditorSide, ASyntaxErrorTakesTheFocusOnlyWhileShown) {
    Enter("a+");
    EXPECT_FALSE(Editor().FormulaEdit->Focused());
    Window.Show(*Instance);
    Enter("a+");
    EXPECT_TRUE(Editor().FormulaEdit->Focused());
}

TEST_F(EditorSide, OneRefreshWaitsAtMostAndNoneWhileHiddenOrPaused) {
    const auto refreshesAfterTicks = [&] {
        // Discards what earlier steps left in the queue, so that only the refreshes of these fifty
        // ticks are counted.
        TakeRefreshMessages();
        for (int tick = 0; tick < 50; ++tick)
            Host.Tick();
        return TakeRefreshMessages();
    };
    Enter("0.5");
    EXPECT_EQ(refreshesAfterTicks(), 0);
    Window.Show(*Instance);
    Instance->Command(hcPauseDisplay, PauseDisplayBit);
    EXPECT_EQ(refreshesAfterTicks(), 0);
    // Every bit except the pause bit is set, which shows that the other bits do not pause the
    // display.
    Instance->Command(hcPauseDisplay, ~PauseDisplayBit);
    EXPECT_EQ(refreshesAfterTicks(), 1);
    EXPECT_EQ(Editor().OutputMeter->Level(0), 14);

    Instance->Command(hcResetMeter, 1);
    EXPECT_EQ(TakeRefreshMessages(), 0);
    Instance->Command(hcResetMeter, 0);
    EXPECT_EQ(TakeRefreshMessages(), 1);
    EXPECT_EQ(Editor().OutputMeter->Level(0), 0);
}

TEST_F(EditorSide, NewsThatFoundNoWindowArrivesWithTheNextShow) {
    Window.Show(*Instance);
    Enter("1 div (1-a)");
    Host.Tick();
    // With the window gone, the failure and the parameter change that follow have nowhere to be
    // posted and must be kept for the next show.
    DestroyWindow(Editor().Handle());
    std::thread([&] {
        Instance->SetParam(0, FullScale);
        Host.Tick();
    }).join();

    Window.Show(*Instance);
    PumpMessages();
    EXPECT_EQ(Editor().Wheel_a->Value(), FullScale);
    EXPECT_EQ(ErrorLine(), "Error while executing - processing now disabled");
}

TEST_F(EditorSide, AParameterFromTheProcessingThreadCountsAtOnceAndMovesItsKnobLater) {
    std::thread([&] {
        Instance->SetParam(0, 100);
        Instance->SetParam(1, 20);
        Instance->SetParam(2, 3);
    }).join();
    EXPECT_EQ(Tick(), 123);
    // The tick already used 100, yet the knob waits for the window thread to pump its messages.
    EXPECT_EQ(Editor().Wheel_a->Value(), 0);

    // Newer values set on the window thread must win over the 20 and 3 from the other thread whose
    // news is still waiting.
    Instance->SetParam(1, 40);
    Editor().Wheel_c->ResetToDefault();
    PumpMessages();
    EXPECT_EQ(Editor().Wheel_a->Value(), 100);
    EXPECT_EQ(Editor().Wheel_b->Value(), 40);
    EXPECT_EQ(Editor().Wheel_c->Value(), 32768);
}

TEST_F(EditorSide, TheGraphScrollsInFromTheRightUntilItIsClicked) {
    ShowGraph();
    Enter("1");
    TickAndPaint(200);
    Enter("0");
    TickAndPaint(200);
    // Rows run from 0 for the value 1 to 40 for the value 0, and the part not yet drawn over lies
    // at 20. The steps near columns 155 and 205 show that 200 ticks fill about fifty columns.
    EXPECT_EQ(GraphRow(150), 20);
    EXPECT_EQ(GraphRow(160), 0);
    EXPECT_EQ(GraphRow(200), 0);
    EXPECT_EQ(GraphRow(210), 40);

    Enter("0.75");
    // The first right click freezes the graph, so its newest column stays at 40 while the meter
    // follows the new output. The second lets it run again, and 0.75 appears at row 10.
    for (const int newestRow : {40, 10}) {
        Editor().MeterVisual->Perform(WM_RBUTTONDOWN);
        TickAndPaint(700);
        EXPECT_EQ(GraphRow(250), newestRow);
        EXPECT_EQ(Editor().OutputMeter->Level(0), 22);
    }
    // Some 175 columns of scrolling have carried the stretch of ones from around 155 to 205 to the
    // left edge, so column 20 lies within it.
    EXPECT_EQ(GraphRow(20), 0);
}

TEST_F(EditorSide, HidingEndsADragAndClosesTheMenu) {
    Window.Show(*Instance);
    Editor().Wheel_a->Perform(WM_LBUTTONDOWN, MK_LBUTTON);
    ASSERT_TRUE(Editor().Wheel_a->Pressed());
    Instance->ShowEditor(nullptr);
    EXPECT_FALSE(Editor().Wheel_a->Pressed());
    EXPECT_EQ(GetCaptureControl(), nullptr);

    const TPlugInstance other(Host, CreatePlugInstance);
    Window.Show(*Instance);
    // Runs while the menu is open. Hiding another instance's editor must leave the menu alone;
    // hiding the one whose knob opened it must close it, after which CloseCurrentMenu finds
    // nothing left to close.
    auto whileOpen = [&](TObject*, bool& done) {
        other.ShowEditor(nullptr);
        EXPECT_NE(CurrentMenu(), nullptr);
        Instance->ShowEditor(nullptr);
        EXPECT_FALSE(CloseCurrentMenu());
        done = false;
    };
    Application().OnIdle = decltype(Application().OnIdle)::To(whileOpen);
    SynthResModule()->WheelMenu->PopupEx({100, 100}, Editor().Wheel_a, nullptr);
}

TEST_F(EditorSide, AChoiceThatArrivesAfterItsKnobHasGoneIsIgnored) {
    TQuickPopupMenu& menu = *SynthResModule()->WheelMenu;
    Host.ParamMenu = {{"One"}};
    menu.SetPopupComponent(Editor().Wheel_a);
    menu.DoPopup();
    Instance.reset();
    // The menu belongs to the shared module and outlives the instance. Items 0 and 2 are Reset and
    // the host's entry, and neither may act for the knob that is gone.
    menu.Items().Item(0).Click();
    menu.Items().Item(2).Click();
    menu.DoPopup();
    EXPECT_TRUE(TakeCommands(hdParamMenuChosen).empty());
    EXPECT_TRUE(Calls.Take(ckParamChanged).empty());
}

TEST_F(EditorWithoutFiles, SaysWhatIsMissingAndWorksOnItsPlainBackground) {
    // Taking the reports out also empties the list, which the fixture's destructor requires.
    EXPECT_EQ(std::exchange(Reports, {}), (TStringList{"Cannot open file \"C:\\Nowhere\\Artwork\\Back.bmp\"",
                                                       "Cannot open file \"C:\\Nowhere\\DefaultInfo.rtf\""}));
    ShowGraph();
    Enter("1");
    // At about four ticks a column, 1100 ticks fill the whole width, so no starting line remains
    // at row 20 to hide the background.
    TickAndPaint(1100);
    EXPECT_EQ(GraphRow(100), 0);
    EXPECT_EQ(GraphPixel({100, 20}), Editor().SynthPanel->Color());
}

TEST_F(EditorWithDamagedNotes, SaysSoAndStartsWithAnEmptyPage) {
    ASSERT_EQ(Reports.size(), 2u);
    EXPECT_EQ(Reports[1], "Cannot read the rich text");
    Reports.clear();
    EXPECT_EQ(GetWindowTextLengthA(Editor().InfoEdit->Handle()), 0);
    EXPECT_EQ(State().Notes.find("Half"), std::string::npos);
}
