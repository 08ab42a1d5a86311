/*
 * Brings the library into awkward states quickly and repeatably: formulas are entered by direct
 * messages, a fade is left running, and noise comes from a fixed seed. A test that would harm its
 * process is run again in a child, which knows itself by an environment variable.
 */
#include "hostile/HostileTest.h"

#include <algorithm>
#include <random>

void THostileTest::Enter(const std::string& formula) const {
    HWND field = FindWindowExA(Instance->Plug().EditorHandle, nullptr, "EDIT", nullptr);
    SetWindowTextA(field, formula.c_str());
    SendMessageA(field, WM_KEYDOWN, VK_RETURN, 0);
}

void THostileTest::StartFade() {
    PointAt(PageAt);
    Host.Idle();
    // The pointer moves without any pumping from here on, so the fade's timer messages are still
    // unhandled on return.
    MovePointer(ScreenPoint(Instance->Plug().EditorHandle, CompileButtonAt));
    Host.Idle();
    EXPECT_EQ(TakeHint(), "Accept / compile formula");
}

void THostileTest::UseEverything() {
    Host.ParamMenu = {{"&Automate"}, {"&Link", meChecked}};
    Open(*Instance);
    Enter("a/2+b");
    DragUp(0, 32);
    Release();
    UseMenu(1, [] { PressKey('R'); });
    Click(GraphTabAt);
    Instance->LoadState(Instance->SaveState());
    // 32 pixels set a to 16384, half of which is 8192, and R in the menu put b at 32768.
    EXPECT_EQ(Tick(), 8192 + 32768);
    StartFade();
}

bool THostileTest::InOwnProcess() {
    constexpr const char* Mark = "VELKIN_OWN_PROCESS";
    constexpr DWORD PatienceMs = 60'000;
    if (GetEnvironmentVariableA(Mark, nullptr, 0) > 0)
        return true;

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string command = "\"" + ProgramFolder() +
                          "hostile_test.exe\" --gtest_brief=1 --gtest_filter=" + test.test_suite_name() + "." +
                          test.name();
    STARTUPINFOA startUp{};
    startUp.cb = sizeof startUp;
    PROCESS_INFORMATION child{};
    SetEnvironmentVariableA(Mark, "1");
    EXPECT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startUp, &child));
    // The child has its copy of the mark by now. Left in place, it would make later tests run here
    // instead of in a child.
    SetEnvironmentVariableA(Mark, nullptr);

    EXPECT_EQ(WaitForSingleObject(child.hProcess, PatienceMs), WAIT_OBJECT_0) << "The process hangs";
    DWORD exitCode = EXIT_FAILURE;
    GetExitCodeProcess(child.hProcess, &exitCode);
    // A child that still runs reports 259, so a hang fails this as well, and is ended below.
    EXPECT_EQ(exitCode, 0u);
    TerminateProcess(child.hProcess, EXIT_FAILURE);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return false;
}

HWND NewHostWindow() {
    return CreateWindowA("STATIC", "", WS_POPUP | WS_CLIPCHILDREN, HostWindowAt.X, HostWindowAt.Y, 300, 200, nullptr,
                         nullptr, nullptr, nullptr);
}

std::string Noise(std::size_t size) {
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, [random = std::mt19937()]() mutable { return static_cast<char>(random()); });
    return bytes;
}
