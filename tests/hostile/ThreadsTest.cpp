#include "host/TickThread.h"
#include "hostile/HostileTest.h"

#include <random>
#include <set>

namespace {

/// Listens to the calls of both threads. It keeps every evaluation waiting for a moment in the middle, where the
/// formula asks for the song position, so that whatever fails to take the lock runs into one.
class TWitness {
public:
    std::atomic<int> Locks = 0;
    std::atomic<int> Unbalanced = 0; ///< Locks within a lock, and unlocks without one.
    std::atomic<int> Held = 0;
    std::atomic<int> Evaluations = 0;
    std::atomic<int> Overlaps = 0; ///< Evaluations that began during another.
    std::set<int> Outputs;         ///< The processing thread's.

    void Hear(const THostCall& call) {
        static thread_local bool locked = false;
        if (call.Kind == ckLock || call.Kind == ckUnlock) {
            const bool locks = call.Kind == ckLock;
            Locks += locks;
            Held += locks ? 1 : -1;
            Unbalanced += std::exchange(locked, locks) == locks;
        } else if (call.Kind == ckSongPosition) {
            ++Evaluations;
            Overlaps += ++evaluating_ > 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            --evaluating_;
        } else if (call.Kind == ckOutput) {
            Outputs.insert(call.Value);
        }
    }

private:
    std::atomic<int> evaluating_ = 0;
};

} // namespace

using TwoThreads = THostileTest;

TEST_F(TwoThreads, TicksSeeOnlyWholeFormulasAndSteadyKnobsWhateverTheWindowThreadDoes) {
    constexpr int Rounds = 2000;
    // Each comes to its constant only if the knobs stand still from the beginning of a tick to its end.
    const std::string formulas[] = {"(a+b+c)*1 + SongTime*0 - (a+b+c) + 0.25", "0.5 + Sum(a*2, SongTime*0) - a*2"};
    Instance->LoadState(TStateRecord{.Formula = formulas[0], .Notes = RichText("Kept"), .Page = 1}.Encode());
    Open(*Instance);

    TWitness witness;
    Host.OnCall = [&](const THostCall& call) { witness.Hear(call); };
    std::optional<TTickThread> thread(std::in_place, std::chrono::microseconds(), [&] {
        Instance->SetParam(Host.SongPosition % 3, Host.SongPosition * 97 % FullScale);
        Host.Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    std::mt19937 random;
    std::string formula = formulas[0];
    for (int round = 0; round < Rounds && !HasFailure(); ++round) {
        Enter(formula = formulas[round % 2]);
        const int evaluations = witness.Evaluations;
        EXPECT_TRUE(PumpUntil([&] { return witness.Evaluations > evaluations; }));
        switch (random() % 4) {
        case 0: Instance->LoadState(Instance->SaveState()); break;
        case 1: Instance->ShowEditor(round % 3 == 0 ? nullptr : Window.Handle()); break;
        case 2: Instance->SetParam(0, round); break;
        }
        EXPECT_EQ(State().Formula, formula);
    }
    thread.reset();
    Host.OnCall = nullptr;

    EXPECT_EQ(witness.Outputs, (std::set{FullScale / 4, FullScale / 2}));
    EXPECT_EQ(witness.Overlaps, 0);
    EXPECT_GT(witness.Locks, Rounds);
    EXPECT_EQ(witness.Unbalanced, 0);
    EXPECT_EQ(witness.Held, 0);
    EXPECT_NE(State().Notes.find("Kept"), std::string::npos);
}
