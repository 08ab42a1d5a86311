/*
 * Glides values towards their input and splits reals into integers and remainders. `InitSmoother`
 * does the costly logarithms once, and `Smooth` then needs just multiplications and additions on a
 * state that the caller holds. `ResetSmoother` sets the value from which a glide starts.
 * `InitSmoothing` is separate: it selects the rounding loop behind `RoundWithRemainder`.
 */
#include "support/DSP_Smoothing.h"

#include "runtime/Rounding.h"

#include <algorithm>
#include <cmath>
#include <emmintrin.h>

namespace {

void SetOnePole(TSmootherSettings& settings, double time) {
    constexpr long double DistanceLeft = 0.01L;
    const float steps = RoundToSingle(std::max(time, 1.0));
    // The coefficient is the `steps`-th root of 0.01, so 1% of the jump is left after that many
    // steps. For 100 steps it is about 0.955.
    settings.Coef1 = RoundToDouble(std::exp(std::log(DistanceLeft) / steps));
}

void SetThirdOrder(TSmootherSettings& settings, double time, double shape) {
    constexpr long double TimeConstants = 4.8L;
    // At least 10 steps keep the pole at 0.52 or more. At 4.8 or fewer it would not be positive
    // and would have no logarithm.
    const float steps = RoundToSingle(std::max(time, 10.0));
    const long double pole = 1 - TimeConstants / steps;
    settings.Coef1 = RoundToDouble(pole);
    settings.Coef2 = RoundToDouble(pole * shape);
    settings.Coef3 = RoundToDouble(pole * shape * shape);

    const auto l1 = std::log(static_cast<long double>(settings.Coef1));
    const auto l2 = std::log(static_cast<long double>(settings.Coef2));
    const auto l3 = std::log(static_cast<long double>(settings.Coef3));
    // The poles share one ratio, so their logarithms are evenly spaced and the weights come to
    // `gain` times 1, -2 and 1, apart from rounding. They add up to about 0, so the first step
    // after a reset hardly moves, which begins the S-curve. `gain` scales them so that a lasting
    // deviation is finally reproduced almost in full. A shape of 1 would make the logarithms equal
    // and divide by zero.
    const long double gain = 1 / (2 / l2 - 1 / l3 - 1 / l1);
    settings.Weight1 = RoundToDouble(gain);
    settings.Weight2 = RoundToDouble(gain * (l3 * (l1 - l2) / (l2 * (l3 - l2)) - l1 / l2));
    settings.Weight3 = RoundToDouble(gain * (l2 - l1) / (l3 - l2));
}

double SmoothOnePole(const TSmootherSettings& settings, TSmootherState& state, double input) {
    // With a coefficient of 0.9, a step from 0 towards 1 gives (0 - 1) * 0.9 + 1 = 0.1.
    state.Current = RoundToDouble((state.Current - input) * settings.Coef1 + input);
    return state.Current;
}

double SmoothThirdOrder(const TSmootherSettings& settings, TSmootherState& state, double input) {
    // `Current` is not updated here; the accumulators carry the whole movement.
    const double deviation = input - state.Current;
    state.Acc1 = settings.Coef1 * state.Acc1 + deviation;
    state.Acc2 = settings.Coef2 * state.Acc2 + deviation;
    state.Acc3 = settings.Coef3 * state.Acc3 + deviation;
    return RoundToDouble(settings.Weight1 * state.Acc1 + state.Current + settings.Weight2 * state.Acc2 +
                         settings.Weight3 * state.Acc3);
}

void RoundWithRemainderX87(double* values, std::int32_t* ints, int count) {
    for (int i = 0; i < count; ++i) {
        const long double value = values[i];
        ints[i] = RoundToInt(value);
        // 2.5 becomes 2 with 0.5 left, and 3.5 becomes 4 with -0.5 left.
        values[i] = static_cast<double>(value - ints[i]);
    }
}

[[gnu::target("sse2")]] void RoundWithRemainderSSE2(double* values, std::int32_t* ints, int count) {
    for (; count >= 2; count -= 2, values += 2, ints += 2) {
        const __m128d pair = _mm_loadu_pd(values);
        const __m128i rounded = _mm_cvtpd_epi32(pair);
        // The two integers sit in the low half of the register, so 64 bits are stored.
        _mm_storeu_si64(ints, rounded);
        _mm_storeu_pd(values, _mm_sub_pd(pair, _mm_cvtepi32_pd(rounded)));
    }
    // An odd last value is left for the plain loop.
    RoundWithRemainderX87(values, ints, count);
}

} // namespace

void (*RoundWithRemainder)(double* values, std::int32_t* ints, int count) = RoundWithRemainderX87;

void InitSmoother(TSmootherSettings& settings, TSmootherMode mode, double time, double shape) {
    // Written so that a not-a-number time also ends in pass-through.
    settings.Mode = time > 0 ? mode : smPassThrough;
    if (settings.Mode == smOnePole)
        SetOnePole(settings, time);
    else if (settings.Mode == smThirdOrder)
        SetThirdOrder(settings, time, shape);
}

void ResetSmoother(TSmootherState& state, double value) {
    state = {.Current = value};
}

double Smooth(const TSmootherSettings& settings, TSmootherState& state, double input) {
    switch (settings.Mode) {
    case smOnePole: return SmoothOnePole(settings, state, input);
    case smThirdOrder: return SmoothThirdOrder(settings, state, input);
    default: return input;
    }
}

void InitSmoothing(const TCPUFeatures& features) {
    RoundWithRemainder = features.SSE2 ? RoundWithRemainderSSE2 : RoundWithRemainderX87;
}
