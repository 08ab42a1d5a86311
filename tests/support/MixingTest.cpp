/*
 * Compares the mixing routines, for several sets of processor features, with plain references
 * written out per element. InitMixing and InitSoundProcs switch shared procedure pointers that the
 * tests then call by name, so the selection has to come before the call. ExpectAgreement gives
 * both sides the same data and demands equal floats, guard values included.
 */
#include "support/SoundProcs.h"

#include "harness/Allocations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using TBuffer = std::vector<float>;

/// Gains and values are short binary fractions throughout, so every variant must be exact.
TBuffer Signal(int size, int seed) {
    TBuffer signal(size);
    // Gives multiples of 1/16 from -1.875 to 1.875. Since 37 and 61 share no factor, 61 elements
    // in a row differ and a misplaced one shows.
    for (int i = 0; i < size; ++i)
        signal[i] = static_cast<float>((i * 37 + seed) % 61 - 30) / 16;
    return signal;
}

// Negative and zero counts must leave the buffer alone. The others lie around multiples of four,
// and 131 is a long run with three left over.
constexpr int Counts[] = {-3, 0, 1, 2, 3, 4, 5, 7, 8, 131};

/// Runs `primitive(source, dest, count)` on unaligned buffers and compares all of the destination, with the guard
/// values around it, to what `reference(i, sourceElement, destElement)` makes of each element.
template <class Primitive, class Reference>
void ExpectAgreement(int sourceWidth, int destWidth, Primitive primitive, Reference reference) {
    for (const int count : Counts) {
        const int size = std::max(count, 0);
        // The offsets of one float here and three in the destination are not multiples of 16
        // bytes, and they differ from each other.
        const TBuffer source = Signal(1 + size * sourceWidth, 5);
        TBuffer dest = Signal(3 + size * destWidth + 4, 11);
        TBuffer expected = dest;
        for (int i = 0; i < size; ++i)
            reference(i, &source[1 + i * sourceWidth], &expected[3 + i * destWidth]);
        EXPECT_EQ(CountAllocations([&] { primitive(source.data() + 1, &dest[3], count); }), 0u);
        EXPECT_EQ(dest, expected) << "count " << count;
    }
}

// MMX and 3DNow! share the x87 registers, so a routine that did not release them would spoil later
// floating-point code.
bool X87StackIsEmpty() {
    struct {
        std::uint32_t Control, Status, Tags, Rest[4];
    } environment;
    // fnstenv masks the exceptions as it stores, so fldenv loads the environment back. A register
    // has two tag bits, 11 when empty; eight empty ones give 0xFFFF.
    asm volatile("fnstenv %0\n\tfldenv %0" : "=m"(environment));
    return (environment.Tags & 0xFFFF) == 0xFFFF;
}

struct TVariant {
    const char* Name;
    TCPUFeatures Features;
};

class Mixing : public testing::TestWithParam<TVariant> {
    void SetUp() override {
        if (GetParam().Features.ThreeDNow && !DetectCPUFeatures().ThreeDNow)
            GTEST_SKIP() << "this processor has no 3DNow!";
        InitMixing(GetParam().Features);
    }

    void TearDown() override {
        EXPECT_TRUE(X87StackIsEmpty());
        // The pointers are shared by the whole process, so tests without this fixture find the
        // plain routines again.
        InitMixing({});
    }
};

INSTANTIATE_TEST_SUITE_P(, Mixing,
                         testing::Values(TVariant{"X87", {}}, TVariant{"ThreeDNow", {.ThreeDNow = true}},
                                         TVariant{"SSE", {.SSE = true}}),
                         [](const auto& info) { return info.param.Name; });

TEST_P(Mixing, AddsFramesWithConstantAndRampedGains) {
    for (const int width : {1, 2}) {
        SCOPED_TRACE(width);
        const auto reference = [width](float deltaL, float deltaR) {
            return [=](int i, const float* in, float* out) {
                out[0] += in[0] * (0.5f + i * deltaL);
                // For mono, width - 1 is 0 and the one input feeds both outputs. Frame i has the
                // starting gain plus i deltas, so in the ramp below frame 2 has gains of 0 and 1.
                out[1] += in[width - 1] * (-3 + i * deltaR);
            };
        };
        const TMixProc mix = width == 1 ? MixMonoToStereo : MixStereo;
        const TMixRampProc ramp = width == 1 ? MixMonoToStereoRamp : MixStereoRamp;
        ExpectAgreement(
            width, 2, [=](auto... buffers) { mix(buffers..., 0.5f, -3); }, reference(0, 0));
        ExpectAgreement(
            width, 2, [=](auto... buffers) { ramp(buffers..., 0.5f, -3, -0.25f, 2); }, reference(-0.25f, 2));
    }
}

TEST_P(Mixing, AddsAndScalesEveryValue) {
    ExpectAgreement(
        1, 1, [](auto... buffers) { MixMono(buffers..., 1.5f); },
        [](int, const float* in, float* out) { *out += *in * 1.5f; });
    ExpectAgreement(
        1, 1, [](auto... buffers) { ScaleBuffer(buffers..., 1.5f); },
        [](int, const float* in, float* out) { *out = *in * 1.5f; });
    ExpectAgreement(
        1, 1, [](const float*, float* dest, int count) { ScaleBuffer(dest, dest, count, 2); },
        [](int, const float*, float* out) { *out *= 2; });
}

void ExpectMatrixProduct(const TMixMatrix& m, int ramps, bool add, bool inPlace) {
    const auto primitive = [&](const float* source, float* dest, int count) {
        EXPECT_EQ((add ? MatrixAdd : MatrixCopy)(inPlace ? dest : source, dest, count, m), ramps);
    };
    ExpectAgreement(2, 2, primitive, [&](int i, const float* in, float* out) {
        // Both inputs are read before an output is written, because in place they are the same
        // memory.
        const float left = (inPlace ? out : in)[0], right = (inPlace ? out : in)[1];
        out[0] = (add ? out[0] : 0) + left * (m.GainLL + i * m.DeltaLL) + right * (m.GainRL + i * m.DeltaRL);
        out[1] = (add ? out[1] : 0) + left * (m.GainLR + i * m.DeltaLR) + right * (m.GainRR + i * m.DeltaRR);
    });
}

TEST_P(Mixing, AppliesEveryKindOfMatrix) {
    // The number is what the routine must return: 1 if a delta is set. Negative zero counts as set
    // although it changes no gain, so a comparison with 0 would not do.
    const std::pair<TMixMatrix, int> cases[] = {
        {{.GainLL = 1, .GainRR = 1}, 0},
        {{.GainLL = 1, .GainRR = 1.5f}, 0},
        {{.GainLL = 2, .GainRR = 1}, 0},
        {{.GainLL = 1, .GainRR = 1, .GainRL = 3}, 0},
        {{.GainLL = 1, .GainRR = 1, .GainLR = 3}, 0},
        {{.GainLL = 1, .GainRR = 1, .DeltaLR = -0.0f}, 1},
        {{.DeltaLL = 1}, 1},
        {{.DeltaRR = 1}, 1},
        {{.DeltaRL = 1}, 1},
        {{1, 2, 0.25f, -0.5f, 3, 4, 0.75f, -1}, 1},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(&entry - cases);
        for (const bool add : {false, true})
            for (const bool inPlace : {false, true})
                ExpectMatrixProduct(entry.first, entry.second, add, inPlace);
    }
}

TEST_P(Mixing, ClipsBothSigns) {
    ExpectAgreement(
        2, 2, [](const float*, float* dest, int count) { ClipBuffer(dest, count, 0.5f); },
        [](int, const float*, float* out) {
            out[0] = std::clamp(out[0], -0.5f, 0.5f);
            out[1] = std::clamp(out[1], -0.5f, 0.5f);
        });
}

TEST_P(Mixing, ThePeakLooksAtEverySecondFrame) {
    // The 99s fill the odd frames, which must not count. Frame 2 joins in from a count of 4 and
    // frame 4 from 6, yet a count of 1 still looks at frame 0. The channels keep separate maxima
    // of absolute values.
    const TBuffer frames{-1, 2, 99, 99, 0.5f, -3, 99, 99, 4, 0, 99, 99};
    const std::pair<int, TStereoPair> cases[] = {{-1, {0, 0}}, {0, {1, 2}}, {1, {1, 2}}, {3, {1, 2}},
                                                 {4, {1, 3}},  {5, {1, 3}}, {6, {4, 3}}};
    for (const auto& [count, expected] : cases) {
        const TStereoPair peak = StereoPeak(frames.data(), count);
        EXPECT_EQ(peak.L, expected.L) << count;
        EXPECT_EQ(peak.R, expected.R) << count;
    }
}

TEST(MixingX87, RampsKeepDeltasThatSinglePrecisionWouldLose) {
    const TBuffer ones(2 * 1025, 1);
    TBuffer dest(ones.size());
    // Just above 1 a float moves in steps of 2^-23, so adding 2^-30 in single precision would
    // leave the gain at 1. The last of 1,025 frames has had 1,024 steps: 1024 * 2^-30 = 2^-20.
    MixStereoRamp(ones.data(), dest.data(), 1025, 1, 1, 0x1p-30f, 0x1p-30f);
    EXPECT_EQ(dest.back(), 1 + 0x1p-20f);
}

TEST(MixingStartUp, SSETakesTheMonoRoutinesAndThreeDNowTheRest) {
    const auto choose = [](const TCPUFeatures& features) {
        // Only the choice is examined and no mixing routine is run, so the processor need not have
        // the features named.
        InitSoundProcs(features);
        const auto addresses = [](auto... routines) { return std::array{reinterpret_cast<void*>(routines)...}; };
        return addresses(MixMono, ScaleBuffer, MixStereo, MixStereoRamp, MixMonoToStereo, MixMonoToStereoRamp,
                         MatrixAdd, MatrixCopy, StereoPeak, ClipBuffer);
    };
    const auto both = choose({.SSE = true, .ThreeDNow = true});
    const auto threeDNow = choose({.ThreeDNow = true});
    const auto sse = choose({.SSE = true});
    // Chosen last, which leaves the plain routines selected for whatever runs next.
    const auto x87 = choose({});
    for (std::size_t i = 0; i < x87.size(); ++i) {
        const bool mono = i < 2;
        EXPECT_NE(threeDNow[i], x87[i]) << i;
        EXPECT_EQ(sse[i] != x87[i], mono) << i;
        EXPECT_EQ(both[i], mono ? sse[i] : threeDNow[i]) << i;
    }
}

} // namespace
