/*
 * Puts bounds on the size of the library and on what it keeps in use, by comparing counts around
 * the same actions. Where counts are compared, a first pass comes before the baseline, so that
 * what is made once is not taken for a leak.
 */
#include "hostile/HostileTest.h"
#include "runtime/Streams.h"

using Memory = THostileTest;

TEST_F(Memory, TheLibraryIsSmall) {
    EXPECT_LT(TFileStream(DistFile("VelkinPlug.dll")).Size(), 1'500'000u);
}

TEST_F(Memory, AFurtherInstanceTakesLittleAndGivesItAllBack) {
    const auto bytesWithAnother = [&] {
        const TPlugInstance other(Host, Library->Factory());
        Open(other);
        Click(GraphTabAt);
        // Read while `other` still lives. It is destroyed on return, so a later count shows what
        // it gave back.
        return Heap->BytesInUse();
    };
    bytesWithAnother(); // What all instances share is made at first use.
    const std::size_t alone = Heap->BytesInUse();
    const std::size_t further = bytesWithAnother() - alone;
    EXPECT_GT(further, 0u);
    EXPECT_LT(further, 256'000u);
    EXPECT_EQ(Heap->BytesInUse(), alone);
}

TEST_F(Memory, ShowingAndHidingLeavesNoMoreInUseThanItDidTheFirstTime) {
    const auto inUseAfter = [&](int cycles) {
        for (int cycle = 0; cycle < cycles; ++cycle) {
            Instance->ShowEditor(Window.Handle());
            Host.Tick();
            PumpMessages();
            Instance->ShowEditor(nullptr);
        }
        return std::tuple(Heap->BytesInUse(), CountGdiObjects(), CountWindows());
    };
    Open(*Instance);
    const auto once = inUseAfter(1);
    EXPECT_EQ(inUseAfter(1000), once);
}
