/*
 * Runs timers against a real message queue and checks what reaches their handlers. A timer posts
 * TickMessage to one hidden window with its own address as the parameter, and the handler runs
 * when the test dispatches that message. Some tests use an interval too long to elapse and post
 * the ticks themselves. The later ones drive a shared timer through its clients, mostly by calling
 * TickClients directly, and the delayed call through its start and cancel functions.
 */
#include "controls/QuickTimers.h"

#include "controls/timers/DelayedCall.h"
#include "controls/timers/TimerWindow.h"
#include "harness/Allocations.h"
#include "harness/ToolkitTest.h"
#include "toolkit/Application.h"

#include <mmsystem.h>

namespace {

/// An interval that no test lives to see.
constexpr int Never = 60'000;

class QuickTimers : public TToolkitTest {
protected:
    ~QuickTimers() override { DoneQuickTimers(); }

    // The handler and the interval are set before the timer is enabled, so the first tick already
    // finds both. With Never as the interval, the ticks are left to the test.
    static void Start(TQuickTimer& timer, int interval, TNotifyEvent handler) {
        timer.OnTimer = handler;
        timer.Resolution = 1;
        timer.SetInterval(interval);
        timer.SetEnabled(true);
        EXPECT_TRUE(timer.Enabled());
    }

    static void PostTick(const void* timer) {
        PostMessageA(TTimerWindow::Handle(), TickMessage, reinterpret_cast<WPARAM>(timer), 0);
    }

    static bool TickWaits() {
        MSG message;
        return PeekMessageA(&message, TTimerWindow::Handle(), TickMessage, TickMessage, PM_NOREMOVE);
    }

    TQuickTimer Timer;
    TEventCounter Ticks;
};

/// A shared timer's client that writes its name to a log and then does what the test says.
struct TClient {
    // The name is logged before Then runs, so a client that removes itself still shows up in the
    // log.
    void operator()() {
        *Log += Name;
        Then();
    }

    char Name;
    std::string* Log;
    std::function<void()> Then = [] {};
};

struct TRepeater {
    void Repeat(TObject*) {
        ++Calls;
        DelayedCallTimer().SetInterval(2);
    }
    void Other(TObject*) {}

    int Calls = 0;
};

TEST_F(QuickTimers, TicksArriveOnTheWindowThreadAtTheLatestInterval) {
    auto handler = [&, thread = GetCurrentThreadId()](TObject* sender) {
        EXPECT_EQ(GetCurrentThreadId(), thread);
        EXPECT_EQ(sender, &Timer);
        Ticks(sender);
    };
    Start(Timer, Never, TNotifyEvent::To(handler));
    // The timer is already running with a minute to wait, so three ticks arrive soon only if the
    // new interval takes effect at once.
    Timer.SetInterval(5);
    EXPECT_TRUE(PumpUntil([&] { return Ticks.Count >= 3; }));
}

TEST_F(QuickTimers, NoOverflowCountsTheTicksOfASlowHandlerInsteadOfQueueingThem) {
    TQuickTimer plain;
    auto slow = [&](TObject* sender) {
        // The second call ends the test: it must see the ticks missed during the first, and it
        // stops the timer so that the count stays at 2.
        if (Ticks(sender); Ticks.Count > 1) {
            EXPECT_GT(Timer.LastMissedTicks(), 0);
            return Timer.SetEnabled(false);
        }
        // The handler lasts for ten periods of a plain timer, and sees only that one's ticks.
        Start(plain, 5, {});
        for (int periods = 0; periods < 10; ++periods) {
            MSG message;
            GetMessageA(&message, TTimerWindow::Handle(), TickMessage, TickMessage);
            EXPECT_EQ(message.wParam, reinterpret_cast<WPARAM>(&plain));
        }
        EXPECT_EQ(plain.LastMissedTicks(), 0);
        plain.SetEnabled(false);
    };
    Timer.NoOverflow = true;
    Start(Timer, 5, TNotifyEvent::To(slow));
    EXPECT_TRUE(PumpUntil([&] { return Ticks.Count == 2; }));
    EXPECT_EQ(Timer.LastMissedTicks(), 0);
}

TEST_F(QuickTimers, StoppingRemovesOnlyItsOwnTicksAndKeepsAQuit) {
    TQuickTimer other;
    TEventCounter otherTicks;
    Start(Timer, Never, Ticks.Event());
    Start(other, Never, otherTicks.Event());
    for (const TQuickTimer* timer : {&Timer, &other, &Timer, &other})
        PostTick(timer);
    // PeekMessage hands out WM_QUIT whatever message range it is asked for, so a search for
    // leftover ticks can take the quit as well. It must come out of the loop below once, with its
    // 7.
    PostQuitMessage(7);
    // Stopping must take out two of the four ticks. Restarting at once would let a leftover tick
    // reach the handler, because the timer is enabled again when the loop dispatches.
    Timer.SetEnabled(false);
    Timer.SetEnabled(true);

    std::vector<WPARAM> quits;
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); DispatchMessageA(&message)) {
        if (message.message == WM_QUIT)
            quits.push_back(message.wParam);
    }
    EXPECT_EQ(Ticks.Count, 0);
    EXPECT_EQ(otherTicks.Count, 2);
    EXPECT_EQ(quits, std::vector<WPARAM>{7});
}

TEST_F(QuickTimers, ATickThatNamesNoRunningTimerIsIgnored) {
    Start(Timer, Never, Ticks.Event());
    Timer.SetEnabled(false);
    PostTick(&Timer);
    PostTick(nullptr);
    PostTick(&Ticks);
    PumpMessages();
    EXPECT_EQ(Ticks.Count, 0);
}

TEST_F(QuickTimers, AThrowingHandlerIsReportedAndGetsTheNextTick) {
    int reports = 0;
    auto report = [&](TObject*, const std::exception&) { ++reports; };
    auto fail = [](TObject*) { throw EException("No"); };
    Application().OnException = decltype(TApplication::OnException)::To(report);
    // With NoOverflow a tick is held back while the last one is unhandled, so the second report
    // shows that the exception did not leave the first tick marked as pending.
    Timer.NoOverflow = true;
    Start(Timer, 5, TNotifyEvent::To(fail));
    EXPECT_TRUE(PumpUntil([&] { return reports >= 2; }));
    Timer.SetEnabled(false);
}

TEST_F(QuickTimers, ATickThatWasLostOrCouldNotBePostedDoesNotBlockTheNext) {
    Timer.NoOverflow = true;
    Start(Timer, 5, Ticks.Event());
    MSG lost;
    // Taking the tick out without dispatching it means its handler will not run, and with the
    // window gone the next posts have no target.
    GetMessageA(&lost, TTimerWindow::Handle(), TickMessage, TickMessage);
    DestroyWindow(TTimerWindow::Handle());

    // One thread serves all multimedia timers in order, so once this one has fired, a post has failed.
    const TUniqueHandle<HANDLE, CloseHandle> fired(CreateEventA(nullptr, FALSE, FALSE, nullptr));
    timeSetEvent(20, 1, reinterpret_cast<LPTIMECALLBACK>(fired.get()), 0, TIME_ONESHOT | TIME_CALLBACK_EVENT_SET);
    ASSERT_EQ(WaitForSingleObject(fired.get(), Never), WAIT_OBJECT_0);

    // Starting a second timer brings the window back. Timer itself is not restarted, so its ticks
    // must resume by themselves.
    TQuickTimer other;
    Start(other, Never, {});
    EXPECT_TRUE(PumpUntil([&] { return Ticks.Count > 0; }));
}

TEST_F(QuickTimers, AHandlerMayDestroyItsTimerAndReleaseTheWindowWhichComesBackOnDemand) {
    auto doomed = std::make_unique<TQuickTimer>();
    auto shutDown = [&](TObject*) {
        doomed.reset();
        ReleaseTimerWindow();
    };
    Start(Timer, Never, Ticks.Event());
    Start(*doomed, 5, TNotifyEvent::To(shutDown));
    EXPECT_EQ(CountWindows("TTimerWindow"), 1);
    EXPECT_EQ(GetClassLongA(TTimerWindow::Handle(), GCL_HCURSOR), 0u) << "a hidden window has no cursor";
    ASSERT_TRUE(PumpUntil([&] { return !doomed; }));
    EXPECT_EQ(CountWindows("TTimerWindow"), 0);
    EXPECT_FALSE(Timer.Enabled());

    Start(Timer, 5, Ticks.Event());
    EXPECT_TRUE(PumpUntil([&] { return Ticks.Count > 0; }));
}

TEST_F(QuickTimers, ARefusedTimerStaysDisabledAndKeepsNoClient) {
    Start(Timer, Never, {});
    Timer.SetInterval(0);
    EXPECT_FALSE(Timer.Enabled());

    std::string log;
    TClient client{'a', &log};
    TQuickSharedTimer shared;
    shared.SetInterval(0);
    EXPECT_FALSE(shared.AddClient(TEvent<>::To(client)));
    shared.TickClients(nullptr);
    EXPECT_EQ(log, "");
}

TEST_F(QuickTimers, ASharedTimerRunsWhileItHasClientsAndThenAllocatesNothing) {
    std::string log;
    TClient client{'a', &log};
    TQuickSharedTimer shared;
    shared.SetInterval(5);
    client.Then = [&] { shared.RemoveClient(&client); };
    EXPECT_TRUE(shared.AddClient(TEvent<>::To(client)));
    // Adding the same client twice registers it once: the log holds a single "a", and one removal
    // empties the list and stops the timer.
    EXPECT_TRUE(shared.AddClient(TEvent<>::To(client)));
    ASSERT_TRUE(PumpUntil([&] { return !log.empty(); }));
    EXPECT_EQ(log, "a");
    EXPECT_FALSE(shared.Enabled());
    EXPECT_FALSE(TickWaits());

    const std::size_t allocations = CountAllocations([&] {
        shared.AddClient(TEvent<>::To(client));
        shared.TickClients(nullptr);
    });
    EXPECT_EQ(allocations, 0u);
}

TEST_F(QuickTimers, ASharedTimerCallsEachRemainingClientOnceWhateverTheClientsDo) {
    // Clients are called from the last added to the first, so abcd gives dcba. Where c removes a,
    // a is skipped; where b removes d, d has had its call already. A client added during a tick is
    // not called in it, as with e, and c is not called twice after it removes and adds itself.
    const struct {
        char Actor;
        std::string Removes;
        std::string Adds;
        std::string Calls;
    } cases[] = {
        {'d', "", "", "dcba"},  {'c', "c", "", "dcba"},  {'d', "a", "", "dcb"},   {'c', "a", "", "dcb"},
        {'b', "d", "", "dcba"}, {'d', "abcd", "", "d"},  {'c', "cda", "", "dcb"}, {'c', "a", "e", "dcb"},
        {'d', "abc", "e", "d"}, {'c', "c", "c", "dcba"},
    };
    for (const auto& test : cases) {
        std::string log;
        TClient clients[] = {{'a', &log}, {'b', &log}, {'c', &log}, {'d', &log}, {'e', &log}};
        TQuickSharedTimer shared;
        const auto add = [&](std::string_view names) {
            for (char name : names)
                shared.AddClient(TEvent<>::To(clients[name - 'a']));
        };
        clients[test.Actor - 'a'].Then = [&] {
            for (char name : test.Removes)
                shared.RemoveClient(&clients[name - 'a']);
            add(test.Adds);
        };
        add("abcd");
        shared.TickClients(nullptr);
        EXPECT_EQ(log, test.Calls) << test.Actor << " removes " << test.Removes << " and adds " << test.Adds;
    }
}

TEST_F(QuickTimers, TheDelayedCallRepeatsUntilAnyObjectCancelsItsMethod) {
    TRepeater running;
    TRepeater stranger;
    StartDelayedCall(20, Bind<&TRepeater::Repeat>(&running));
    // Another method of the same object does not match, so the call keeps repeating. Below, the
    // same method of another object does match and stops it.
    CancelDelayedCall(Bind<&TRepeater::Other>(&running));
    ASSERT_TRUE(PumpUntil([&] { return running.Calls >= 3; }));
    CancelDelayedCall(Bind<&TRepeater::Repeat>(&stranger));
    EXPECT_FALSE(DelayedCallTimer().Enabled());
}

} // namespace
