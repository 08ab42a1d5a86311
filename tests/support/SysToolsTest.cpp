#include "support/SysTools.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace {

/// Double precision, and traps on invalid operations, zero divisors and overflow.
constexpr std::uint16_t HostWord = 0x0232;

unsigned PendingExceptions() {
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=m"(status));
    return status & 0x3F;
}

void DivideByZero() {
    volatile long double value = 0;
    value = 1 / value;
}

void InvalidOperation() {
    volatile long double value = 0;
    value = value / value;
}

std::uint32_t MXCSR() {
    std::uint32_t value;
    asm volatile("stmxcsr %0" : "=m"(value));
    return value;
}

class SysTools : public testing::Test {
    void TearDown() override {
        MXCSRValue = mxcsr_;
        ApplyMXCSR();
    }

    TFPUExceptionMask mask_;
    std::uint32_t mxcsr_ = MXCSR();
};

TEST_F(SysTools, FastTruncCutsTowardZeroAndLeavesTheNormalWord) {
    const std::pair<float, int> cases[] = {{2.7f, 2},         {-2.7f, -2},         {-0.5f, 0},
                                           {3.0e9f, INT_MIN}, {INFINITY, INT_MIN}, {NAN, INT_MIN}};
    for (const auto& [x, expected] : cases) {
        ClearFPUExceptions();
        SetFPUControlWord(HostWord);
        EXPECT_EQ(FastTrunc(x), expected) << x;
        EXPECT_EQ(FPUControlWord(), 0x033F);
    }
}

TEST_F(SysTools, ClearingDropsTheFlagsAndLoadsTheNormalWord) {
    SetFPUControlWord(0x0E7F);
    DivideByZero();
    ASSERT_NE(PendingExceptions(), 0u);
    ClearFPUExceptions();
    EXPECT_EQ(PendingExceptions(), 0u);
    EXPECT_EQ(FPUControlWord(), 0x033F);
}

TEST_F(SysTools, TheMaskGivesTheCallersWordBackWithNothingPending) {
    constexpr std::uint16_t WithReservedBit = HostWord | 0x0040;
    SetFPUControlWord(WithReservedBit);
    {
        const TFPUExceptionMask mask;
        EXPECT_EQ(FPUControlWord(), 0x033F);
        DivideByZero();
    }
    EXPECT_EQ(PendingExceptions(), 0u);
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    EXPECT_EQ(word, WithReservedBit);
}

TEST_F(SysTools, TheMaskGivesTheCallersPendingExceptionsBackWithoutItsOwn) {
    // Windows' own word, under which a host may collect the exceptions of its processing and look at them later.
    SetFPUControlWord(0x027F);
    DivideByZero();
    const unsigned callers = PendingExceptions();
    ASSERT_NE(callers, 0u);
    {
        const TFPUExceptionMask mask;
        EXPECT_EQ(PendingExceptions(), 0u);
        InvalidOperation();
        const TFPUExceptionMask inner;
        DivideByZero();
    }
    EXPECT_EQ(PendingExceptions(), callers);
}

TEST_F(SysTools, StartUpSetsOnlyTheSSEControlBitsThatTheProcessorHas) {
    SetFPUControlWord(0x023F);
    InitSysTools({.SSE = true, .DAZ = true});
    EXPECT_EQ(MXCSR(), 0x9FC0u);
    InitSysTools({.DAZ = true});
    EXPECT_EQ(MXCSRValue, NoMXCSR);
    EXPECT_EQ(MXCSR(), 0x9FC0u);
    InitSysTools({.SSE = true});
    EXPECT_EQ(MXCSR(), 0x9F80u);
    EXPECT_EQ(FPUControlWord(), 0x023F);
}

} // namespace
