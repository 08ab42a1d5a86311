/*
 * Hides the real mouse pointer, moves it and checks the travel that is reported, the wrapping at
 * the edges and the place where the pointer comes back. The wrap area is fixed by
 * `InitDragPointer` from the clip rectangle of that moment, so the fixture confines the pointer
 * first and frees it afterwards. `ReadMouseDelta` reports the travel since the last reading and
 * also does the wrapping. Further tests cover the stylus setting in the registry and the shapes of
 * the cursors.
 */
#include "controls/common/DragPointer.h"

#include "controls/base/Probes.h"
#include "harness/ToolkitTest.h"
#include "runtime/ScopeExit.h"

#include <algorithm>
#include <cstring>

namespace {

/// The pointer wraps within (132, 132, 468, 368).
class DragPointer : public TToolkitTest {
protected:
    // The area loaded is the clip rectangle less 32 on each side: 100 + 32 = 132 and 500 - 32 =
    // 468. The clip must go after loading, or the pointer could not be moved beyond it. The stylus
    // is switched off last, because loading may read it from the registry.
    DragPointer() {
        Confine({100, 100, 500, 400});
        InitDragPointer();
        ClipCursor(nullptr);
        SetUseStylus(false);
    }
    // Loads again without a clip, so that later tests don't inherit this small area.
    ~DragPointer() override {
        DoneDragPointer();
        ClipCursor(nullptr);
        InitDragPointer();
        SetUseStylus(false);
    }

    // The clip holds for the whole desktop, so it has to be lifted again.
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
    // A second hide changes neither the count nor the place to return to.
    HideMouseCursor({300, 300});
    EXPECT_EQ(PointerHideCount(), 1);
    // Travel is the old position less the new one: 200 - 203 = -3 and 200 - 190 = 10.
    EXPECT_EQ(TravelTo({203, 190}), (TPoint{-3, 10}));
    EXPECT_EQ(ReadMouseDelta(), TPoint{});

    EXPECT_TRUE(RestoreMouseCursor());
    EXPECT_FALSE(RestoreMouseCursor());
    EXPECT_EQ(PointerHideCount(), 0);
    EXPECT_EQ(CursorPos(), (TPoint{200, 200}));
}

TEST_F(DragPointer, WrapsBeyondTheEdgesWithoutCountingTheJump) {
    // The edges themselves, 132, 468 and 368, belong to the area. Beyond them the pointer moves by
    // the area's size, 336 by 236: 120 becomes 456 and 469 becomes 133.
    const std::pair<TPoint, TPoint> cases[] = {
        {{132, 368}, {132, 368}}, {{468, 132}, {468, 132}}, {{120, 200}, {456, 200}},
        {{469, 200}, {133, 200}}, {{200, 131}, {200, 367}}, {{131, 370}, {467, 134}},
    };
    for (const auto& [pointer, wrapped] : cases) {
        HideMouseCursor({200, 200});
        EXPECT_EQ(TravelTo(pointer), (TPoint{200, 200} - pointer));
        EXPECT_EQ(CursorPos(), wrapped);
        // Had the jump counted, this second reading would give some 336 or 236 pixels.
        EXPECT_EQ(ReadMouseDelta(), TPoint{});
        RestoreMouseCursor();
    }
}

TEST_F(DragPointer, WrapsWithinTheMonitorThatHoldsThePointer) {
    // A large monitor and a smaller one beside it that share the clip rectangle, then one monitor larger than it.
    const std::pair<TRect, TRect> cases[] = {
        {{100, 100, 356, 400}, {132, 132, 324, 368}},
        {{356, 100, 500, 280}, {388, 132, 468, 248}},
        {{0, 0, 1280, 1024}, {132, 132, 468, 368}},
    };
    // The result is the part shared by monitor and clip rectangle, less 32 on each side: 356 + 32
    // = 388 and 280 - 32 = 248.
    for (const auto& [monitor, wrapRect] : cases)
        EXPECT_EQ(PointerWrapRect(monitor), wrapRect);
}

TEST_F(DragPointer, AJumpThatWindowsCutsShortIsNoTravelEither) {
    // The clip is narrowed after loading, so 120 still wraps to 456, but Windows stops the pointer
    // at 299. The next reading must start from where it really is.
    Confine({100, 100, 300, 400});
    HideMouseCursor({140, 200});
    EXPECT_EQ(TravelTo({120, 200}), (TPoint{20, 0}));
    EXPECT_EQ(CursorPos(), (TPoint{299, 200}));
    EXPECT_EQ(ReadMouseDelta(), TPoint{});
}

TEST_F(DragPointer, AnAreaTooSmallToWrapInOrNotKnownAtLoadCausesNoJumps) {
    // An area of 40 less 32 on each side has no width left. The empty rectangle stands for bounds
    // that are not known.
    for (const TRect& area : {TRect{100, 100, 140, 140}, TRect{}}) {
        Confine(area);
        EXPECT_GT(CursorClipRect().Width(), 0);
        InitDragPointer();
        // Without this the pointer could not reach (200, 200).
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
    // One pixel left and three up count as 2 and 6. The point lies outside the wrap area, yet the
    // pointer stays there, even when it is shown again.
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
    // Set up before the override, so it also runs when a later assertion leaves the test. The
    // override is lifted first: until then HKEY_CURRENT_USER means the scratch key, and the
    // deletion would look in the wrong place.
    const TScopeExit cleanUp([&] {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegCloseKey(hive);
        RegDeleteTreeA(HKEY_CURRENT_USER, Scratch);
    });
    ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, hive), ERROR_SUCCESS);

    // `Size` counts the closing zero of the literal, which a registry string needs. It also makes
    // "1\0\0" four bytes, a valid DWORD that is not 0 and is refused for its type.
    const auto read = []<DWORD Size>(DWORD type, const char(&bytes)[Size]) {
        RegSetKeyValueA(HKEY_CURRENT_USER, R"(Software\Orbit-Vale\Shared\General)", "UseStylus", type, bytes, Size);
        // Cleared first, so that true can come from nowhere but the registry.
        SetUseStylus(false);
        InitDragPointer();
        return UseStylus();
    };
    // A sign and leading blanks are accepted; a second sign or a trailing blank is not.
    EXPECT_TRUE(read(REG_SZ, "-12"));
    EXPECT_TRUE(read(REG_SZ, "+1"));
    EXPECT_TRUE(read(REG_SZ, " \t1"));
    EXPECT_FALSE(read(REG_SZ, "+-1"));
    EXPECT_FALSE(read(REG_SZ, "1 "));
    EXPECT_FALSE(read(REG_SZ, "000"));
    EXPECT_FALSE(read(REG_SZ, "yes"));
    EXPECT_FALSE(read(REG_DWORD, "1\0\0"));
}

TEST_F(DragPointer, EachCursorSlotHoldsItsArrowInsideAWhiteOutline) {
    enum TLook { Ground, Ink, Outline };
    const struct {
        TCursor Slot;
        int Top, Bottom; ///< The rows of the outline's ends.
        bool UpperHead, LowerHead;
    } cases[] = {{crSelDown, 7, 18, false, true}, {crSelUpDown, 0, 18, true, true}, {crSelUp, 0, 11, true, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Slot);
        const TDIB picture(32, 32, 24);
        // Mid-grey is neither black nor white, so untouched pixels can be told from the cursor's
        // own.
        std::memset(picture.GetBits(), 0x80, picture.Size());
        DrawIconEx(picture.GetMemoryDC(), 0, 0, Screen().CursorHandle(test.Slot), 32, 32, 0, nullptr, DI_NORMAL);
        const auto look = [&](int x, int y) {
            // Beyond the bitmap counts as ground, so ink at its very edge is a fault too.
            if (x < 0 || y < 0 || x >= 32 || y >= 32)
                return Ground;
            const TColor colour = GetPixel(picture.GetMemoryDC(), x, y);
            return colour == clBlack ? Ink : colour == clWhite ? Outline : Ground;
        };

        // Ink never meets the ground, and the outline is one pixel thick.
        std::string faults;
        TRect drawn{32, 32, 0, 0};
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const TLook here = look(x, y);
                if (here == Ground)
                    continue;
                // Right and bottom are one past the last pixel drawn.
                drawn = {std::min(drawn.Left, x), std::min(drawn.Top, y), std::max(drawn.Right, x + 1),
                         std::max(drawn.Bottom, y + 1)};
                const TLook around[] = {look(x - 1, y), look(x + 1, y), look(x, y - 1), look(x, y + 1)};
                const auto touches = [&](TLook kind) { return std::ranges::find(around, kind) != std::end(around); };
                // Ink must not have ground on any of its four sides, and a white pixel must have
                // ink on at least one.
                if (here == Ink ? touches(Ground) : !touches(Ink))
                    faults += std::to_string(x) + "," + std::to_string(y) + " ";
            }
        }
        EXPECT_EQ(faults, "");
        EXPECT_EQ(drawn, (TRect{5, test.Top, 14, test.Bottom + 1}));
        // These two points lie inside the upper and the lower arrowhead, so ink there tells which
        // heads the slot has.
        EXPECT_EQ(look(11, 4) == Ink, test.UpperHead);
        EXPECT_EQ(look(11, 14) == Ink, test.LowerHead);
    }
}

} // namespace
