/*
 * Plays synthetic samples through the linear, six-point and sinc resamplers and compares the
 * output with the signals behind them. A TVoice owns the frames and a cursor into them; Play sets
 * the shared quality, calls the procedure then selected and returns the left channel. The cursor
 * keeps its position between calls, so a sample can be played in pieces, started elsewhere or
 * handed to another method.
 */
#include "support/Resampler.h"

#include "harness/Allocations.h"
#include "runtime/Rounding.h"

#include <climits>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

struct TMethod {
    const char* Name;
    int Quality;
    // Points to the procedure variable and not to a procedure, since SetResampleQuality changes
    // what the variable holds.
    const TResampleProc* Slot;
    int Channels;
    bool Float = false;
};

constexpr TMethod Linear[] = {{"LinearStereo", 1, &ResampleStereo16, 2}, {"LinearMono", 1, &ResampleMono16, 1}};
constexpr TMethod SixPoint[] = {{"SixPointStereo", 2, &ResampleStereo16, 2},
                                {"SixPointMono", 2, &ResampleMono16, 1},
                                {"SixPointStereoFloat", 2, &ResampleStereoFloat, 2, true},
                                {"SixPointMonoFloat", 2, &ResampleMonoFloat, 1, true}};
constexpr TMethod Sinc[] = {{"Sinc32", 4, &ResampleStereo16, 2}, {"Sinc256", 7, &ResampleStereo16, 2}};

using TSignal = std::function<double(int)>;

/// A sample in a block of exactly its size. The right channel is the left one times -1/2.
class TVoice {
public:
    // The size of integers_ comes from floats_, which must therefore stay declared before it. The
    // cursor points into these vectors, so that of a copied voice would still refer to the
    // original.
    TVoice(const TMethod& method, int frames, const TSignal& signal, double step)
        : method_(method), floats_(frames * method.Channels), integers_(floats_.size()) {
        for (int i = 0; i < frames * method.Channels; ++i) {
            // An even left value has a whole half for the right channel: 1281 becomes 1280 and
            // -640.
            const int even = 2 * RoundToInt(signal(i / method.Channels) / 2);
            floats_[i] = integers_[i] = static_cast<std::int16_t>(i % method.Channels == 0 ? even : -even / 2);
        }
        // The step is 32.32 fixed point: 5.25 becomes StepInt 5 and StepFrac 0x40000000.
        const std::int64_t fixed = RoundToInt64(step * 0x1p32);
        Cursor = {.Data = method.Float ? static_cast<const void*>(floats_.data()) : integers_.data(),
                  .LastIndex = frames - 1,
                  .StepInt = static_cast<std::int32_t>(fixed >> 32),
                  .StepFrac = static_cast<std::uint32_t>(fixed)};
    }

    void LoopFrom(int start) {
        Cursor.LoopStart = start;
        // LoopEnd is the last frame inside the loop, hence the 1 in the length: 4 to 9 make 6
        // frames.
        Cursor.LoopEnd = Cursor.LastIndex;
        Cursor.LoopLength = Cursor.LastIndex - start + 1;
    }

    /// The left channel on the sample's scale. Checks the right one, and that nothing more was written.
    std::vector<double> Play(int count) {
        constexpr float Unwritten = 77;
        std::vector<float> output(std::max(count, 0) * method_.Channels, Unwritten);
        SetResampleQuality(method_.Quality);
        int written = 0;
        EXPECT_EQ(CountAllocations([&] { written = (*method_.Slot)(Cursor, output.data(), count); }), 0u);
        // 77 is far outside the output's range of about -1 to 1, so values still holding it were
        // not written. With the frames reported as written they must add up to the buffer.
        EXPECT_EQ(std::count(output.begin(), output.end(), Unwritten) + written * method_.Channels, std::ssize(output));
        std::vector<double> left;
        for (int i = 0; i < written; ++i) {
            left.push_back(output[i * method_.Channels] * 32768.0);
            if (method_.Channels == 2) {
                EXPECT_NEAR(output[2 * i + 1], -output[2 * i] / 2, 1e-6);
            }
        }
        return left;
    }

    TSampleCursor Cursor;

private:
    TMethod method_;
    std::vector<float> floats_;
    std::vector<std::int16_t> integers_;
};

double Noise(int i) {
    // Yields even numbers from -20000 to 20020, which the voice stores unchanged. Beyond i = 520
    // the product would overflow an int.
    return (i * i * 7919 + 4001) % 20011 * 2 - 20000;
}

void ExpectSignal(const std::vector<double>& actual, const TSignal& expected, double tolerance) {
    ASSERT_FALSE(actual.empty());
    for (int i = 0; i < std::ssize(actual); ++i)
        ASSERT_NEAR(actual[i], expected(i), tolerance) << "frame " << i;
}

class Interpolator : public testing::TestWithParam<TMethod> {};

INSTANTIATE_TEST_SUITE_P(, Interpolator,
                         testing::Values(Linear[0], Linear[1], SixPoint[0], SixPoint[1], SixPoint[2], SixPoint[3],
                                         Sinc[0], Sinc[1]),
                         [](const auto& info) { return info.param.Name; });

TEST_P(Interpolator, PlaysASampleOnceAndThenReadsNothing) {
    for (const int loopLength : {0, -4}) {
        TVoice voice(GetParam(), 10, Noise, 1);
        voice.Cursor.LoopLength = loopLength;
        EXPECT_TRUE(voice.Play(0).empty());
        EXPECT_TRUE(voice.Play(-1).empty());
        const auto output = voice.Play(20);
        EXPECT_EQ(output.size(), 10u);
        ExpectSignal(output, Noise, 0.05);
        // The cursor has passed the end, so not even the data pointer may be followed.
        voice.Cursor.Data = nullptr;
        EXPECT_TRUE(voice.Play(20).empty());
    }
}

TEST_P(Interpolator, FractionsJustBelowOneGiveTheNextFrame) {
    TVoice voice(GetParam(), 10, Noise, 1.0 / 3);
    voice.Play(3);
    // A third becomes 0x55555555, and three of them stop 2^-32 short of frame 1. The next output
    // must be close to that frame, not fall back to frame 0.
    ASSERT_EQ(voice.Cursor.PosFrac, 0xFFFFFFFF);
    EXPECT_NEAR(voice.Play(1).at(0), Noise(1), 1);
}

// Before its first jump a loop is preceded by the start of the sample, and after it by itself.
TEST_P(Interpolator, ALoopSoundsLikeItsFramesWrittenOut) {
    constexpr int Start = 4, Middle = 300;
    for (const int length : {1, 2, 6, 23}) {
        for (const double step : {0.375, 5.25}) {
            SCOPED_TRACE(testing::Message() << "length " << length << ", step " << step);
            // The remainder of a negative number is negative in C++, so length is added: with
            // length 6, -1 gives 5.
            const auto periodic = [=](int i) { return Noise(Start + (i % length + length) % length); };
            TVoice looped(GetParam(), Start + length, Noise, step);
            looped.LoopFrom(Start);

            TVoice first(
                GetParam(), 900, [=](int i) { return i < Start ? Noise(i) : periodic(i - Start); }, step);
            while (first.Cursor.PosInt < Start + length)
                ASSERT_NEAR(looped.Play(1).at(0), first.Play(1).at(0), 0.05);

            // Here the loop's frames are repeated in both directions, also before its start. The
            // shift by 300 leaves long filters room to look back.
            TVoice later(
                GetParam(), 900, [=](int i) { return periodic(i - Start - Middle); }, step);
            later.Cursor.PosInt = first.Cursor.PosInt + Middle;
            later.Cursor.PosFrac = first.Cursor.PosFrac;
            const auto expected = later.Play(40);
            ExpectSignal(
                looped.Play(40), [&](int i) { return expected.at(i); }, 0.05);
            // Counts loop lengths passed, not steps: at length 1 a step of 5.25 passes five or
            // more. The linear method leaves LoopCount at 0.
            const int jumps = (later.Cursor.PosInt - Middle - Start) / length;
            EXPECT_EQ(looped.Cursor.LoopCount, GetParam().Quality == 1 ? 0 : jumps);
        }
    }
}

TEST(Resampler, LinearSpansTheFullScaleAndHoldsTheLastFrame) {
    for (const TMethod& method : Linear) {
        TVoice voice(
            method, 2, [](int i) { return i == 0 ? -32768 : 32766; }, 0.25);
        // A quarter of the span of 65,534 is 16,383.5. Position 1.25 has no next frame to move
        // towards, so 32766 repeats.
        EXPECT_EQ(voice.Play(6), (std::vector<double>{-32768, -16384.5, -1, 16382.5, 32766, 32766}));
    }
}

TEST(Resampler, SixPointReproducesAQuartic) {
    // The factor 2 makes the values at whole x even, so the voice stores them exactly.
    const auto quartic = [](double x) { return 2 * (x * x * x * x - 9 * x * x * x + 3 * x * x - 40 * x + 100); };
    for (const TMethod& method : SixPoint) {
        TVoice voice(method, 12, quartic, 0.17);
        // The six points reach from two frames before to three after. Position 2 thus needs frame
        // 0, and the last position, 8.8, needs frame 11, which is the last.
        voice.Cursor.PosInt = 2;
        ExpectSignal(
            voice.Play(41), [&](int i) { return quartic(2 + 0.17 * i); }, 0.01);
    }
}

TEST(Resampler, SixPointHearsSilenceAroundTheSample) {
    TVoice voice(
        SixPoint[0], 1, [](int) { return 1280; }, 0.5);
    // Halfway between frames the nearest of six Lagrange points weighs 150/256, and the other five
    // are silent: 1280 * 150 / 256 = 750.
    EXPECT_NEAR(voice.Play(2).at(1), 750, 0.01);
}

TEST(Resampler, SincPassesWhatTheNewRateCanHoldAndSuppressesTheRest) {
    const struct {
        // Above a step of 1 the output holds 0.5 / step cycles per frame: at 2.1 that is 0.238 and
        // 0.1 passes, at 2 it is 0.25 and 0.4 must vanish.
        double Step, CyclesPerFrame, Gain;
    } cases[] = {{0.37, 0, 1}, {2, 0, 1}, {0.37, 0.3, 1}, {2.1, 0.1, 1}, {2, 0.4, 0}, {3.3, 0.3, 0}};
    for (const TMethod& method : Sinc) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << method.Name << ", step " << c.Step << ", " << c.CyclesPerFrame);
            const auto tone = [&](double x) { return 16384 * std::cos(2 * Pi * c.CyclesPerFrame * x); };
            TVoice voice(method, 800, tone, c.Step);
            // Starts well inside the sample, so that the silence beyond its ends does not disturb
            // the tone.
            voice.Cursor.PosInt = 300;
            ExpectSignal(
                voice.Play(50), [&](int i) { return c.Gain * tone(300 + c.Step * i); }, 16);
        }
    }
}

TEST(Resampler, ACursorCanChangeMethodAtTheEndOfItsLoopAndLoopForEver) {
    TVoice voice(Linear[0], 6, Noise, 1);
    voice.LoopFrom(2);
    // Six steps bring the cursor to the end of the loop, where frame 2 is due again; the six-point
    // method must carry on from there.
    voice.Play(6);
    voice.Cursor.LoopCount = INT_MAX;
    SetResampleQuality(2);
    float frame[2];
    ASSERT_EQ(ResampleStereo16(voice.Cursor, frame, 1), 1);
    EXPECT_NEAR(frame[0] * 32768, Noise(2), 0.05);
    EXPECT_EQ(voice.Cursor.LoopCount, INT_MAX);
}

TEST(Resampler, TheQualityIsHeldInRangeAndThreeChangesNothing) {
    const auto choose = [](int quality) {
        SetResampleQuality(quality);
        return std::array{ResampleStereo16, ResampleMono16, ResampleStereoFloat, ResampleMonoFloat};
    };
    const auto sixPoint = choose(2);
    const auto linear = choose(0);
    EXPECT_EQ(ResampleQuality, 1);
    // Three is recorded as the quality, but the procedures stay those of the call before, here the
    // linear ones.
    EXPECT_EQ(choose(3), linear);
    EXPECT_EQ(ResampleQuality, 3);

    // 9 is held to 7, hence 256 taps. A sinc quality brings its own procedure for 16-bit stereo
    // alone; the other three are the six-point ones.
    for (const auto& [quality, taps] : {std::pair{4, 32}, {5, 64}, {6, 128}, {9, 256}}) {
        const auto sinc = choose(quality);
        EXPECT_EQ(SincTaps, taps);
        EXPECT_NE(sinc[0], sixPoint[0]);
        EXPECT_TRUE(std::equal(sinc.begin() + 1, sinc.end(), sixPoint.begin() + 1));
    }
    EXPECT_EQ(ResampleQuality, 7);
}

} // namespace
