#include "support/Resampler.h"

#include "runtime/Rounding.h"
#include "support/AllTools.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int LinearQuality = 1;
constexpr int SixPointQuality = 2;
constexpr int KeptQuality = 3;
constexpr int FirstSincQuality = 4;
constexpr int BestQuality = 7;
constexpr int FewestSincTaps = 32;

constexpr float OutputScale = 0x1p-15f;
constexpr double FractionUnit = 0x1p-32;

template <class Sample, int ChannelCount>
struct TFormat {
    static constexpr int Channels = ChannelCount;

    static const Sample* Frame(const TSampleCursor& cursor, int index) {
        return static_cast<const Sample*>(cursor.Data) + std::ptrdiff_t{index} * Channels;
    }

    /// Null where the sample has no frame.
    static const Sample* FrameOrNull(const TSampleCursor& cursor, int index) {
        return InRange(index, 0, cursor.LastIndex) ? Frame(cursor, index) : nullptr;
    }
};

using TStereo16 = TFormat<std::int16_t, 2>;
using TMono16 = TFormat<std::int16_t, 1>;
using TStereoFloat = TFormat<float, 2>;
using TMonoFloat = TFormat<float, 1>;

/// How many jumps of `length` cover a positive distance.
int JumpsOver(int distance, int length) {
    return (distance - 1) / length + 1;
}

/// The jumps back that bring an index ahead of the position into the sample. None without a loop.
int JumpsBack(const TSampleCursor& cursor, int index) {
    const bool jumps = index > cursor.LastIndex && cursor.LoopLength > 0;
    return jumps ? JumpsOver(index - cursor.LastIndex, cursor.LoopLength) : 0;
}

/// The frame that will be played `distance` frames after the position. Past the end it is no index of the sample.
int IndexAhead(const TSampleCursor& cursor, int distance) {
    const int index = cursor.PosInt + distance;
    return index - JumpsBack(cursor, index) * cursor.LoopLength;
}

/// The frame that was played `distance` frames before the position. Before the start it is negative.
int IndexBehind(const TSampleCursor& cursor, int distance) {
    const int index = cursor.PosInt - distance;
    const int loopFrames = cursor.LoopEnd - cursor.LoopStart + 1;
    if (cursor.LoopCount <= 0 || index >= cursor.LoopStart || loopFrames <= 0)
        return index;
    return index + JumpsOver(cursor.LoopStart - index, loopFrames) * loopFrames;
}

bool IsPlaying(const TSampleCursor& cursor) {
    return InRange(cursor.PosInt, 0, cursor.LastIndex);
}

/// A short loop played for hours would overflow the count, so it stops at the largest integer.
void FollowLoop(TSampleCursor& cursor) {
    if (const int jumps = JumpsBack(cursor, cursor.PosInt)) {
        cursor.PosInt -= jumps * cursor.LoopLength;
        cursor.LoopCount = IntMin(cursor.LoopCount, INT32_MAX - jumps) + jumps;
    }
}

/// Plays frames with `interpolate(dest)`, counting the loops.
template <class Format, class Interpolate>
int Play(TSampleCursor& cursor, float* dest, int count, Interpolate interpolate) {
    if (count < 1)
        return 0;
    FollowLoop(cursor); // A linear interpolator may have left the position past the loop's end.
    int written = 0;
    for (; written < count && IsPlaying(cursor); ++written, dest += Format::Channels) {
        interpolate(dest);
        AdvanceCursor(cursor);
        FollowLoop(cursor);
    }
    return written;
}

template <class Format>
int ResampleLinear(TSampleCursor& cursor, float* dest, int count) {
    TSampleCursor local = cursor; // Lets the position and the step stay in registers.
    int written = 0;
    for (; written < count; ++written) {
        local.PosInt = IndexAhead(local, 0);
        if (!IsPlaying(local))
            break;
        const std::int16_t* from = Format::Frame(local, local.PosInt);
        const std::int16_t* next = Format::FrameOrNull(local, IndexAhead(local, 1));
        const std::int16_t* to = next ? next : from;
        const std::uint32_t fraction = local.PosFrac >> 16;
        for (int channel = 0; channel < Format::Channels; ++channel) {
            // The unsigned product may wrap; the sum always fits.
            const std::uint32_t value = from[channel] * 0x10000 + (to[channel] - from[channel]) * fraction;
            *dest++ = static_cast<std::int32_t>(value) * 0x1p-31f;
        }
        AdvanceCursor(local);
    }
    cursor.PosInt = local.PosInt;
    cursor.PosFrac = local.PosFrac;
    return written;
}

/// The values of the frames from two before the position to three after it.
using TSixPoints = std::array<float, 6>;

/// The quintic through the two middle points whose slopes there are the five-point central differences.
/// `t` runs from -0.5 at the one to 0.5 at the other.
float Quintic(const TSixPoints& points, float t) {
    const auto [a, b, c, d, e, f] = points;
    const float odd3 = a - f, odd2 = b - e, odd1 = c - d;
    const float even3 = a + f, even2 = b + e, even1 = c + d;
    const float c5 = -1.0f / 24 * odd3 + 5.0f / 24 * odd2 - 5.0f / 12 * odd1;
    const float c4 = 1.0f / 48 * even3 - 1.0f / 16 * even2 + 1.0f / 24 * even1;
    const float c3 = 5.0f / 48 * odd3 - 11.0f / 16 * odd2 + 37.0f / 24 * odd1;
    const float c2 = -5.0f / 96 * even3 + 13.0f / 32 * even2 - 17.0f / 48 * even1;
    const float c1 = -3.0f / 128 * odd3 + 61.0f / 384 * odd2 - 87.0f / 64 * odd1;
    const float c0 = 3.0f / 256 * even3 - 25.0f / 256 * even2 + 75.0f / 128 * even1;
    return ((((c5 * t + c4) * t + c3) * t + c2) * t + c1) * t + c0;
}

template <class Format>
TSixPoints ReadSixPoints(const TSampleCursor& cursor, int channel) {
    const int first = cursor.LoopCount > 0 ? cursor.LoopStart : 0;
    if (InRange(cursor.PosInt, first + 2, cursor.LastIndex - 3)) {
        const auto at = [&](int offset) -> float { return Format::Frame(cursor, cursor.PosInt + offset)[channel]; };
        return {at(-2), at(-1), at(0), at(1), at(2), at(3)};
    }
    const auto at = [&](int index) -> float {
        const auto* frame = Format::FrameOrNull(cursor, index);
        return frame ? frame[channel] : 0;
    };
    return {at(IndexBehind(cursor, 2)), at(IndexBehind(cursor, 1)), at(cursor.PosInt),
            at(IndexAhead(cursor, 1)),  at(IndexAhead(cursor, 2)),  at(IndexAhead(cursor, 3))};
}

template <class Format>
int ResampleSixPoint(TSampleCursor& cursor, float* dest, int count) {
    return Play<Format>(cursor, dest, count, [&](float* frame) {
        const auto t = static_cast<float>(cursor.PosFrac * FractionUnit - 0.5);
        for (int channel = 0; channel < Format::Channels; ++channel)
            frame[channel] = Quintic(ReadSixPoints<Format>(cursor, channel), t) * OutputScale;
    });
}

/// Successive values of a sine or cosine at evenly spaced angles, for one multiplication each.
struct TOscillator {
    float Current;
    float Following;
    float Factor; ///< Twice the cosine of the spacing.

    float Next() { return std::exchange(Current, std::exchange(Following, Factor * Following - Current)); }
};

/// The sine of the sinc filter, whose frequency is the cutoff.
struct TCutoff {
    float Angle; ///< Per tap.
    float Cos2;
};

TCutoff CutoffFor(const TSampleCursor& cursor) {
    const double step = cursor.StepInt + cursor.StepFrac * FractionUnit;
    const float angle = RoundToSingle(std::numbers::pi / std::max(step, 1.0));
    return {angle, RoundToSingle(2 * std::cos(double{angle}))};
}

enum TSide { sdAhead = -1, sdBehind = 1 };

/// Adds the taps of one side to `sum`. `distance` is the position minus the place of the nearest one. It is a double
/// because in single precision a fraction just below 1 would leave a distance of 0.
template <TSide Side>
void AddSincTaps(const TSampleCursor& cursor, TCutoff cutoff, double distance, std::array<float, 2>& sum) {
    constexpr int Direction = Side;
    constexpr float Pi = std::numbers::pi_v<float>;
    const auto windowAt = [](double d) { return static_cast<float>(std::cos(d * SincWindowStep)); };
    const auto sineAt = [=](double d) { return static_cast<float>(std::sin(d * cutoff.Angle)); };
    TOscillator window{windowAt(distance), windowAt(distance + Direction), SincWindowCos2};
    TOscillator sine{sineAt(distance), sineAt(distance + Direction), cutoff.Cos2};
    auto denominator = static_cast<float>(distance * Pi);

    for (int tap = 0; tap < SincTaps; ++tap, denominator += Direction * Pi) {
        const int index = Side == sdBehind ? IndexBehind(cursor, tap) : IndexAhead(cursor, tap + 1);
        const std::int16_t* frame = TStereo16::FrameOrNull(cursor, index);
        if (!frame)
            break;
        const float cosine = window.Next();
        const float weight = cosine * cosine * sine.Next() / denominator;
        sum[0] += frame[0] * weight;
        sum[1] += frame[1] * weight;
    }
}

int ResampleSinc(TSampleCursor& cursor, float* dest, int count) {
    const TCutoff cutoff = CutoffFor(cursor);
    return Play<TStereo16>(cursor, dest, count, [&](float* frame) {
        const double fraction = std::max<std::uint32_t>(cursor.PosFrac, 1) * FractionUnit; // No distance may be 0.
        std::array<float, 2> sum{};
        AddSincTaps<sdBehind>(cursor, cutoff, fraction, sum);
        AddSincTaps<sdAhead>(cursor, cutoff, fraction - 1, sum);
        frame[0] = sum[0] * OutputScale;
        frame[1] = sum[1] * OutputScale;
    });
}

void SetSincTaps(int taps) {
    SincTaps = taps;
    SincWindowStep = std::numbers::pi / (2 * taps);
    SincWindowCos2 = static_cast<float>(2 * std::cos(SincWindowStep));
}

} // namespace

int ResampleQuality = SixPointQuality;
TResampleProc ResampleStereo16 = ResampleSixPoint<TStereo16>;
TResampleProc ResampleMono16 = ResampleSixPoint<TMono16>;
TResampleProc ResampleStereoFloat = ResampleSixPoint<TStereoFloat>;
TResampleProc ResampleMonoFloat = ResampleSixPoint<TMonoFloat>;
int SincTaps = 0;
double SincWindowStep = 0;
float SincWindowCos2 = 0;

void SetResampleQuality(int quality) {
    ResampleQuality = EnsureRange(quality, LinearQuality, BestQuality);
    if (ResampleQuality == KeptQuality)
        return;

    ResampleStereo16 = ResampleSixPoint<TStereo16>;
    ResampleMono16 = ResampleSixPoint<TMono16>;
    ResampleStereoFloat = ResampleSixPoint<TStereoFloat>;
    ResampleMonoFloat = ResampleSixPoint<TMonoFloat>;
    if (ResampleQuality == LinearQuality) {
        ResampleStereo16 = ResampleLinear<TStereo16>;
        ResampleMono16 = ResampleLinear<TMono16>;
    } else if (ResampleQuality >= FirstSincQuality) {
        SetSincTaps(FewestSincTaps << (ResampleQuality - FirstSincQuality));
        ResampleStereo16 = ResampleSinc;
    }
}
