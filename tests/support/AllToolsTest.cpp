/*
 * Tests helpers for ranges, integer arithmetic, byte blocks, strings, file names and rectangles,
 * mostly at values where a simpler version would go wrong. The tests share no state and pass
 * literals or freshly built data.
 */
#include "support/AllTools.h"

#include "runtime/Exceptions.h"

#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

TEST(AllTools, RangesIncludeTheirBoundsAndTakeCrossedOnes) {
    EXPECT_EQ(EnsureRange(-3, 0, 255), 0);
    EXPECT_EQ(EnsureRange(300, 0, 255), 255);
    // With crossed bounds the upper one wins here. Between takes its bounds in either order, which
    // InRange does not.
    EXPECT_EQ(EnsureRange(5, 10, 0), 0);
    EXPECT_TRUE(Between(10, 10, 1));
    EXPECT_TRUE(Between(1, 1, 10));
    EXPECT_FALSE(Between(11, 10, 1));
    EXPECT_FALSE(InRange(5, 10, 1));
}

TEST(AllTools, ProductsAreWideAndRoundTheirOwnWay) {
    EXPECT_EQ(MulDivTrunc(7, -3, 2), -10);
    EXPECT_EQ(MulDivTrunc(100000, 100000, 100000), 100000);
    // The 16.16 product is shifted, which rounds down: -1 >> 16 is -1, whereas the division above
    // cuts -10.5 to -10. Below, 257 * 256 is 0x10100, of which the 16 whole bits keep 0x100.
    EXPECT_EQ(FixedMul(-1, 1), -1);
    EXPECT_EQ(FixedMul(3 << 16, 2 << 16), 6 << 16);
    EXPECT_EQ(FixedMul(0x101 << 16, 0x100 << 16), 0x100 << 16);
    // Only the low five bits of the count matter, so 33 shifts by 1.
    EXPECT_EQ(ShiftRightArith(-8, 33), -4);
    const auto [quotient, remainder] = DivMod(0xFFFFFFFF, 16);
    EXPECT_EQ(quotient, 0x0FFFFFFFu);
    EXPECT_EQ(remainder, 15u);
}

TEST(AllTools, BadDivisionsThrowInsteadOfTrapping) {
    EXPECT_THROW(MulDivTrunc(1, 1, 0), EDivByZero);
    // The quotients 2^31 and -2^32 do not fit an int. In the last of these cases the product 2^31
    // is too large as well, but the quotient fits again.
    EXPECT_THROW(MulDivTrunc(INT_MIN, 1, -1), EIntOverflow);
    EXPECT_THROW(MulDivTrunc(INT_MIN, 2, 1), EIntOverflow);
    EXPECT_EQ(MulDivTrunc(INT_MIN, -1, -1), INT_MIN);
    EXPECT_THROW(DivMod(1, 0), EDivByZero);
}

TEST(AllTools, BlockOperationsTouchExactlyTheirBytes) {
    for (const std::size_t count : {0, 1, 16, 17, 47}) {
        std::vector<std::uint8_t> bytes(52);
        std::iota(bytes.begin(), bytes.end(), 0xE0);
        // Loading this as a floating-point value can set its quiet bit, so a copy made through the
        // FPU must move it as an integer.
        const std::uint64_t signallingNaN = 0x7FF0000000000001;
        std::memcpy(&bytes[4], &signallingNaN, sizeof signallingNaN);
        auto expected = bytes;

        // The blocks overlap, three bytes apart. Even at 47 bytes the destination ends at index
        // 47, leaving guard bytes on both sides.
        MoveFPU(&bytes[4], &bytes[1], count);
        std::memmove(&expected[1], &expected[4], count);
        EXPECT_EQ(bytes, expected) << count;

        ZeroFill(&bytes[1], count);
        std::fill_n(&expected[1], count, 0);
        EXPECT_EQ(bytes, expected) << count;
    }
}

TEST(AllTools, StringsAreFoundByExactMatch) {
    EXPECT_EQ(IndexOfString("b", {"B", "bb", "b", "b"}), 2);
    EXPECT_EQ(IndexOfString("b", {}), -1);
}

TEST(AllTools, TheExtensionBelongsToTheLastPartOfTheName) {
    const std::pair<const char*, const char*> cases[] = {
        {"my.picture.Png", ".PNG"}, {"c:\\a.b\\file", ""}, {"a.b:c", ""}, {"plain", ""}, {"dot.", "."}};
    for (const auto& [name, extension] : cases)
        EXPECT_EQ(UpperFileExt(name), extension) << name;
}

TEST(AllTools, RectanglesThatTouchDoNotOverlap) {
    const TRect centre{0, 0, 10, 10};
    for (const TPoint way : {TPoint{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        TRect other = centre;
        OffsetRectBy(other, 10 * way.X, 10 * way.Y);
        EXPECT_FALSE(RectsOverlap(centre, other));
        InflateRectBy(other, 1, 1);
        EXPECT_TRUE(RectsOverlap(centre, other));
        EXPECT_FALSE(RectIsEmpty(other));
        // Growing by 1 made the sides 12 long. Taking 6 from both ends along the direction moved
        // leaves 0, and one side of no length is enough to be empty.
        InflateRectBy(other, -6 * std::abs(way.X), -6 * std::abs(way.Y));
        EXPECT_TRUE(RectIsEmpty(other));
    }
}

} // namespace
