/*
 * Destroys instances and frees the library at moments when Windows may still call back: in a drag,
 * in a fade, in an open menu, or with an editor left over. Late messages, timers and keys then get
 * their chance to arrive, which would go wrong if anything still pointed into the library. Tests
 * that may take the process down run in one of their own. Repeated loading is checked by counts of
 * windows, GDI objects, threads and heap bytes.
 */
#include "host/TickThread.h"
#include "hostile/HostileTest.h"

#include <tlhelp32.h>

#include <algorithm>
#include <random>

namespace {

class Lifetime : public THostileTest {
protected:
    /// The instance is destroyed while another one lives, which must then work as ever.
    void ExpectAnotherToTakeOver(const std::function<void()>& destroyInstance) {
        const TPlugInstance other(Host, Library->Factory());
        Open(*Instance);
        destroyInstance();
        ASSERT_FALSE(Instance);
        // Drops the changes reported so far, so that the list below holds those of the other
        // instance.
        Calls.Take(ckParamChanged);
        Open(other);
        DragUp(1, 32);
        Release();
        UseMenu(2, [] { PressKey('R'); });
        // A pixel is worth 512, so 32 of them give 16384; R brings the third knob to 32768.
        EXPECT_EQ(Calls.Take(ckParamChanged), (std::vector<THostCall>{{ckParamChanged, other.Tag(), 1, 16384},
                                                                      {ckParamChanged, other.Tag(), 2, 32768}}));
    }

    /// Handles messages for as long as a timer of the library would need to tick several times.
    static void OutwaitTimers() {
        // The unsigned difference stays right when the tick count wraps.
        const DWORD start = GetTickCount();
        EXPECT_TRUE(PumpUntil([&] { return GetTickCount() - start > 100; }));
    }
};

// `ShowCursor` changes a counter and returns its new value, and the pointer is hidden below zero.
// The two calls cancel out, so the second returns the value from before.
bool PointerIsHidden() {
    ShowCursor(FALSE);
    return ShowCursor(TRUE) < 0;
}

int CountThreads() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 thread{};
    thread.dwSize = sizeof thread;
    int count = 0;
    // The snapshot holds the threads of the whole system, so those of other processes are not
    // counted.
    for (bool found = Thread32First(snapshot, &thread); found; found = Thread32Next(snapshot, &thread))
        count += thread.th32OwnerProcessID == GetCurrentProcessId();
    CloseHandle(snapshot);
    return count;
}

} // namespace

TEST_F(Lifetime, InstancesComeAndGoInAnyOrderUnderThePointer) {
    struct TChannel {
        HWND Window = NewHostWindow();
        std::optional<TPlugInstance> Instance;
    };
    std::array<TChannel, 32> channels;
    std::vector<TChannel*> order;
    for (TChannel& channel : channels)
        order.insert(order.end(), 2, &channel); // To be made, and to be destroyed.
    // The seed is the default one, so the 64 steps come in the same order in each run. A channel's
    // first turn makes its instance, and its second destroys it.
    std::ranges::shuffle(order, std::mt19937());
    Instance.reset();

    const TPoint targets[] = {KnobAt[0], CompileButtonAt, FormulaAt, GraphTabAt};
    std::vector<TChannel*> alive;
    for (std::size_t step = 0; step < order.size(); ++step) {
        TChannel& channel = *order[step];
        const std::string formula = std::to_string(&channel - channels.data()) + "/32";
        // Raising the window keeps the stacking order equal to that of `alive`: a new editor goes
        // on top and to the back of the list, and one about to be destroyed is on top when it
        // goes, which uncovers the last of the rest.
        SetWindowPos(channel.Window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        if (!channel.Instance) {
            channel.Instance.emplace(Host, Library->Factory());
            channel.Instance->SetFormula(formula);
            channel.Instance->ShowEditor(channel.Window);
            alive.push_back(&channel);
        } else {
            MovePointer(ScreenPoint(channel.Window, targets[step % std::size(targets)]));
            Host.Idle();
            Host.Tick();
            EXPECT_EQ(TStateRecord::Decode(channel.Instance->SaveState()).Formula, formula);
            channel.Instance.reset();
            DestroyWindow(channel.Window);
            std::erase(alive, &channel);
        }

        // All windows are in one place, so the pointer is now over the next editor.
        Calls.Take(ckHint);
        // Going by the page first makes the knob a new target, so that its hint is sent anew.
        for (const TPoint at : {PageAt, KnobAt[1]}) {
            MovePointer(HostWindowAt + at);
            Host.Idle();
        }
        if (!alive.empty()) {
            const std::vector<THostCall> hints = Calls.Take(ckHint);
            ASSERT_FALSE(hints.empty());
            EXPECT_EQ(hints.back(),
                      (THostCall{.Kind = ckHint, .Tag = alive.back()->Instance->Tag(), .Text = "^b^ab parameter"}));
        }
        PumpMessages();
    }
}

TEST_F(Lifetime, AnInstanceDestroyedInADragGivesThePointerBack) {
    ExpectAnotherToTakeOver([&] {
        DragUp(0, 10);
        EXPECT_TRUE(PointerIsHidden());
        Instance.reset();
        EXPECT_FALSE(PointerIsHidden());
        EXPECT_EQ(GetCapture(), nullptr);
        // The button is still down, which would disturb what follows.
        Release();
    });

    Instance.emplace(Host, Library->Factory());
    Open(*Instance);
    DragUp(0, 10);
    Unload();
    EXPECT_FALSE(LibraryIsLoaded());
    EXPECT_FALSE(PointerIsHidden());
    Release();
}

TEST_F(Lifetime, AnInstanceDestroyedInAFadeIsNotCalledAgain) {
    ExpectAnotherToTakeOver([&] {
        StartFade();
        Instance.reset();
        OutwaitTimers();
    });

    Instance.emplace(Host, Library->Factory());
    Open(*Instance);
    StartFade();
    Unload();
    EXPECT_FALSE(LibraryIsLoaded());
    OutwaitTimers();
}

TEST_F(Lifetime, AnInstanceDestroyedInsideItsMenuClosesIt) {
    ExpectAnotherToTakeOver([&] {
        UseMenu(0, [&] {
            Instance.reset();
            // An open menu would keep its loop, and so `UseMenu`, from returning; Escape ends it.
            if (MenuIsOpen()) {
                ADD_FAILURE() << "The menu stays open";
                PressKey(VK_ESCAPE);
            }
        });
    });
    Unload();
    EXPECT_FALSE(LibraryIsLoaded());
}

TEST_F(Lifetime, TheMenuHasCodeToReturnToWhenTheLibraryIsFreedInsideIt) {
    if (!InOwnProcess())
        return;
    Open(*Instance);
    UseMenu(0, [&] { Unload(); });
    OutwaitTimers();

    Library.emplace(DistFile("VelkinPlug.dll"));
    Instance.emplace(Host, Library->Factory());
    UseEverything();
}

TEST_F(Lifetime, TheHostsWindowsOutliveTheLibraryEvenIfAnInstanceWasForgotten) {
    HWND second = NewHostWindow();
    ShowWindow(second, SW_SHOWNA);
    Open(*Instance);
    Click(PageAt);
    // A bare pointer that nothing here destroys, so this instance is still alive when the library
    // is freed.
    TVelkinPlug* forgotten = Library->Factory()(&Host, 2);
    forgotten->HandleCommand(hcShowEditor, 0, reinterpret_cast<int>(second));
    forgotten->Tick();
    MovePointer(ScreenPoint(second, CompileButtonAt));
    forgotten->Idle();
    Unload();
    EXPECT_FALSE(LibraryIsLoaded());

    for (HWND window : {second, Window.Handle()}) {
        // No editor may stay behind as a child, since painting it would call a window procedure
        // that is gone.
        EXPECT_EQ(GetWindow(window, GW_CHILD), nullptr);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    Press('A');
    OutwaitTimers();
    DestroyWindow(second);
}

TEST_F(Lifetime, LoadingAndFreeingAgainAndAgainLeavesNothingBehind) {
    const auto useAndFree = [&] {
        UseEverything();
        Unload();
        EXPECT_FALSE(LibraryIsLoaded());
        EXPECT_EQ(Heap->BytesInUse(), 0u);
        PumpMessages();
    };
    // Windows keeps some of what it makes at first use.
    useAndFree();
    const int windows = CountWindows();
    const int gdiObjects = CountGdiObjects();
    const int threads = CountThreads();

    for (int round = 0; round < 20 && !HasFailure(); ++round) {
        Load();
        useAndFree();
    }
    EXPECT_EQ(CountWindows(), windows);
    EXPECT_EQ(CountGdiObjects(), gdiObjects);
    // Threads may take a moment to end, hence the wait, and fewer than before are fine.
    EXPECT_TRUE(PumpUntil([&] { return CountThreads() <= threads; }));
}

TEST_F(Lifetime, AProcessExitsWithAnInstanceAliveAndItsTimerRunning) {
    if (!InOwnProcess())
        return;
    Open(*Instance);
    const TTickThread thread({}, [&] { Host.Tick(); });
    StartFade();
    // `std::exit` does not destroy local objects, so the ticking thread, the instance and the
    // timer are still at work. The exit code tells the parent process about failures.
    std::exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}
