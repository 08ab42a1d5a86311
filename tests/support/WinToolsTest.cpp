#include "support/WinTools.h"

#include "harness/ToolkitTest.h"
#include "runtime/ScopeExit.h"
#include "support/GoToWeb.h"

#include <fstream>
#include <mmsystem.h>
#include <vector>

namespace {

using WinTools = TToolkitTest;

/// Empties the queue of the messages that a test posted, which carry a mark in `wParam`.
std::vector<WPARAM> TakeMarks(HWND window) {
    std::vector<WPARAM> marks;
    for (MSG message; PeekMessageA(&message, window, WM_KEYFIRST, WM_MOUSELAST, PM_REMOVE);)
        if (message.wParam != 0)
            marks.push_back(message.wParam);
    return marks;
}

TEST_F(WinTools, AFlushRemovesOnlyTheOldestMessageOfItsRangeAndWindow) {
    const HWND window = Add<TWinControl>(0, 0, 10, 10).Handle();
    const HWND other = Add<TWinControl>(20, 0, 10, 10).Handle();
    PostMessageA(other, WM_MOUSEMOVE, 9, 0);
    WPARAM mark = 0;
    for (const UINT message : {WM_KEYUP, WM_MOUSEWHEEL, WM_LBUTTONUP, WM_MOUSEMOVE, WM_MOUSEMOVE})
        PostMessageA(window, message, ++mark, 0);

    FlushMouseMoveMessage(window);
    FlushMouseMessages(window);
    RemovePendingMessage(WM_CHAR, WM_CHAR, window);
    EXPECT_EQ(TakeMarks(window), (std::vector<WPARAM>{1, 3, 5}));
    EXPECT_EQ(TakeMarks(other), std::vector<WPARAM>{9});
}

TEST_F(WinTools, AFlushDoesNotSwallowTheHostsRequestToQuit) {
    PumpMessages();
    PostQuitMessage(42);
    FlushMouseMoveMessage(nullptr);
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 42u);
}

TEST_F(WinTools, AWindowShowsNothingUntilItsRegionIsRestored) {
    auto& control = Add<TWinControl>(0, 0, 10, 10);
    RECT box;
    ClearWindowRegion(control);
    EXPECT_EQ(GetWindowRgnBox(control.Handle(), &box), NULLREGION);
    RestoreWindowRegion(control);
    EXPECT_EQ(GetWindowRgnBox(control.Handle(), &box), ERROR);
    EXPECT_FALSE(GetUpdateRect(control.Handle(), nullptr, FALSE));
}

// Wine accepts the setting but never animates, so switching on cannot be read back.
TEST(MinimizeAnimation, CanBeSwitchedOffAndRestored) {
    const bool before = GetMinimizeAnimation();
    for (const bool animate : {false, before}) {
        EXPECT_TRUE(SetMinimizeAnimation(animate));
        EXPECT_EQ(GetMinimizeAnimation(), animate);
    }
}

TEST(TimerResolution, IsHeldToTheDevicesRangeAndReleasedAtUnload) {
    TIMECAPS device;
    ASSERT_EQ(timeGetDevCaps(&device, sizeof device), MMRESULT{TIMERR_NOERROR});
    const std::pair<int, int> cases[] = {{5, 5}, {0, device.wPeriodMin}, {INT_MAX, device.wPeriodMax}};
    for (const auto& [asked, held] : cases) {
        SetTimerResolution(asked);
        EXPECT_EQ(TimerPeriod, held);
    }
    DoneWinTools();
    EXPECT_EQ(TimerPeriod, -1);
}

TEST(GoToWeb, OpensAFileWithItsDefaultActionAndReportsAMissingOne) {
    char folder[MAX_PATH];
    ASSERT_NE(GetTempPathA(sizeof folder, folder), 0u);
    const std::string stem = folder + ("velkin" + std::to_string(GetCurrentProcessId()));
    const std::string script = stem + ".bat", trace = stem + ".ran";
    EXPECT_FALSE(ShellOpen(script, SW_HIDE));

    std::ofstream(script) << "mkdir \"" << trace << "\"\n";
    const TScopeExit cleanUp([&] { DeleteFileA(script.c_str()); });
    ASSERT_TRUE(ShellOpen(script, SW_HIDE));
    EXPECT_TRUE(PumpUntil([&] { return RemoveDirectoryA(trace.c_str()); }));
}

} // namespace
