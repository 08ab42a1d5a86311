#include "controls/common/DragPointer.h"

#include "controls/base/Probes.h"
#include "harness/ToolkitTest.h"
#include "runtime/ScopeExit.h"

namespace {

/// The pointer wraps within (132, 132, 468, 368).
class DragPointer : public TToolkitTest {
protected:
    DragPointer() {
        Confine({100, 100, 500, 400});
        InitDragPointer();
        ClipCursor(nullptr);
        SetUseStylus(false);
    }
    ~DragPointer() override {
        DoneDragPointer();
        ClipCursor(nullptr);
        InitDragPointer();
        SetUseStylus(false);
    }

    static void Confine(const TRect& area) {
        const RECT rect = ToWin32(area);
        ClipCursor(&rect);
    }

    static TPoint TravelTo(TPoint point) {
        MovePointer(point);
        return ReadMouseDelta();
    }
};

TEST_F(DragPointer, IsHiddenOnceAndComesBackWhereItWasHidden) {
    HideMouseCursor({200, 200});
    HideMouseCursor({300, 300});
    EXPECT_EQ(PointerHideCount(), 1);
    EXPECT_EQ(TravelTo({203, 190}), (TPoint{-3, 10}));
    EXPECT_EQ(ReadMouseDelta(), TPoint{});

    EXPECT_TRUE(RestoreMouseCursor());
    EXPECT_FALSE(RestoreMouseCursor());
    EXPECT_EQ(PointerHideCount(), 0);
    EXPECT_EQ(CursorPos(), (TPoint{200, 200}));
}

TEST_F(DragPointer, WrapsBeyondTheEdgesWithoutCountingTheJump) {
    const std::pair<TPoint, TPoint> cases[] = {
        {{132, 368}, {132, 368}}, {{468, 132}, {468, 132}}, {{120, 200}, {456, 200}},
        {{469, 200}, {133, 200}}, {{200, 131}, {200, 367}}, {{131, 370}, {467, 134}},
    };
    for (const auto& [pointer, wrapped] : cases) {
        HideMouseCursor({200, 200});
        EXPECT_EQ(TravelTo(pointer), (TPoint{200, 200} - pointer));
        EXPECT_EQ(CursorPos(), wrapped);
        EXPECT_EQ(ReadMouseDelta(), TPoint{});
        RestoreMouseCursor();
    }
}

TEST_F(DragPointer, WrapsWithinTheMonitorThatHoldsThePointer) {
    // A large monitor beside a smaller one, as they would share the clip rectangle, and one monitor with room to spare.
    const std::pair<TRect, TRect> cases[] = {
        {{100, 100, 356, 400}, {132, 132, 324, 368}},
        {{356, 100, 500, 280}, {388, 132, 468, 248}},
        {{0, 0, 1280, 1024}, {132, 132, 468, 368}},
    };
    for (const auto& [monitor, wrapRect] : cases)
        EXPECT_EQ(PointerWrapRect(monitor), wrapRect);
}

TEST_F(DragPointer, AJumpThatWindowsCutsShortIsNoTravelEither) {
    Confine({100, 100, 300, 400});
    HideMouseCursor({140, 200});
    EXPECT_EQ(TravelTo({120, 200}), (TPoint{20, 0}));
    EXPECT_EQ(CursorPos(), (TPoint{299, 200}));
    EXPECT_EQ(ReadMouseDelta(), TPoint{});
}

TEST_F(DragPointer, AnAreaTooSmallToWrapInOrNotKnownAtLoadCausesNoJumps) {
    for (const TRect& area : {TRect{100, 100, 140, 140}, TRect{}}) {
        Confine(area);
        EXPECT_GT(CursorClipRect().Width(), 0);
        InitDragPointer();
        ClipCursor(nullptr);
        HideMouseCursor({200, 200});
        EXPECT_EQ(TravelTo({200, 190}), (TPoint{0, 10}));
        EXPECT_EQ(CursorPos(), (TPoint{200, 190}));
        RestoreMouseCursor();
    }
}

TEST_F(DragPointer, AStylusCountsDoubleAndIsNeverMoved) {
    SetUseStylus(true);
    HideMouseCursor({121, 133});
    EXPECT_EQ(TravelTo({120, 130}), (TPoint{2, 6}));
    RestoreMouseCursor();
    EXPECT_EQ(CursorPos(), (TPoint{120, 130}));
    EXPECT_EQ(PointerHideCount(), 0);
}

TEST_F(DragPointer, TheStylusSettingIsANonZeroIntegerInAString) {
    // A scratch key stands in for the user's hive.
    constexpr const char* Scratch = "Software\\VelkinStylusTest";
    HKEY hive = nullptr;
    ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, Scratch, &hive), ERROR_SUCCESS);
    const TScopeExit cleanUp([&] {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegCloseKey(hive);
        RegDeleteTreeA(HKEY_CURRENT_USER, Scratch);
    });
    ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, hive), ERROR_SUCCESS);

    const auto read = [](DWORD type, const char(&bytes)[4]) {
        RegSetKeyValueA(HKEY_CURRENT_USER, R"(Software\Orbit-Vale\Shared\General)", "UseStylus", type, bytes, 4);
        SetUseStylus(false);
        InitDragPointer();
        return UseStylus();
    };
    EXPECT_TRUE(read(REG_SZ, "-12"));
    EXPECT_FALSE(read(REG_SZ, "000"));
    EXPECT_FALSE(read(REG_SZ, "yes"));
    EXPECT_FALSE(read(REG_DWORD, "1\0\0"));
}

TEST_F(DragPointer, EachCursorSlotHoldsItsArrow) {
    const struct {
        TCursor Slot;
        bool UpperHead;
        bool LowerHead;
    } cases[] = {{128, false, true}, {129, true, true}, {130, true, false}};
    for (const auto& test : cases) {
        const HCURSOR cursor = Screen().CursorHandle(test.Slot);
        const TDIB picture(32, 32, 24);
        PatBlt(picture.GetMemoryDC(), 0, 0, 32, 32, WHITENESS);
        DrawIconEx(picture.GetMemoryDC(), 0, 0, cursor, 32, 32, 0, nullptr, DI_NORMAL);
        EXPECT_EQ(GetPixel(picture.GetMemoryDC(), 11, 4) == clBlack, test.UpperHead) << test.Slot;
        EXPECT_EQ(GetPixel(picture.GetMemoryDC(), 11, 14) == clBlack, test.LowerHead) << test.Slot;
    }
}

} // namespace
