#include "harness/ToolkitTest.h"
#include "toolkit/Timer.h"
#include "toolkit/UtilityWindow.h"

namespace {

using MenuItem = TToolkitTest;

TEST_F(MenuItem, APostedCommandClicksOnlyTheItemThatItWasMeantFor) {
    TEventCounter clicks;
    TMenuItem survivor;
    survivor.OnClick = clicks.Event();
    PostMessageA(UtilityWindow(), WM_COMMAND, TMenuItem().Command(), 0);
    TMenuItem newcomer;
    newcomer.OnClick = clicks.Event();
    PostMessageA(UtilityWindow(), WM_COMMAND, survivor.Command(), 0);
    PumpMessages();
    EXPECT_EQ(clicks.Count, 1);

    for (int i = 0; i < 70'000; ++i) {
        const std::uint16_t command = TMenuItem().Command();
        ASSERT_TRUE(command != 0 && command != survivor.Command());
    }
}

TEST_F(MenuItem, SurplusSeparatorsAreHiddenAndComeBackWhenNeeded) {
    TMenuItem root;
    const auto add = [&](std::string_view captions) {
        for (const char caption : captions) {
            auto& item = root.Own<TMenuItem>();
            item.Caption = caption;
            root.Add(item);
        }
    };
    const auto shown = [&] {
        root.RethinkLines();
        std::string captions;
        for (const TMenuItem* item : root.Items())
            captions += item->Visible ? item->Caption : "";
        return captions;
    };
    add("-a--b-");
    EXPECT_EQ(shown(), "a-b");
    add("c");
    EXPECT_EQ(shown(), "a-b-c");
    root.AutoLineReduction = maManual;
    add("-");
    EXPECT_EQ(shown(), "a-b-c-");
}

TEST_F(MenuItem, CaptionsAndShortcuts) {
    EXPECT_TRUE(IsAccel('R', "&reset"));
    EXPECT_TRUE(IsAccel('c', "a&&b &C"));
    EXPECT_FALSE(IsAccel('b', "a&&b"));
    EXPECT_FALSE(IsAccel(0, "none&"));
    EXPECT_EQ(ShortCutToText(scCtrl | scShift | 'S'), "Shift+Ctrl+S");
    EXPECT_EQ(ShortCutToText(VK_F11), "F11");
    EXPECT_EQ(ShortCutToText(0), "");
}

using Timer = TToolkitTest;

TEST_F(Timer, AMessageThatOutlivesItsTimerIsDropped) {
    TEventCounter ticks;
    auto timer = std::make_unique<TTimer>();
    timer->OnTimer = ticks.Event();
    timer->SetInterval(1);
    timer->SetEnabled(true);
    ASSERT_TRUE(PumpUntil([&] { return ticks.Count == 2; }));

    PostMessageA(UtilityWindow(), WM_TIMER, reinterpret_cast<WPARAM>(timer.get()), 0);
    timer.reset();
    PumpMessages();
    EXPECT_EQ(ticks.Count, 2);
}

} // namespace
