#pragma once

#include "runtime/CPUFeatures.h"

#include <cstdint>

enum TSmootherMode : std::int32_t {
    smPassThrough = -1,
    smOnePole = 0,    ///< Starts at once and slows down.
    smThirdOrder = 1, ///< Answers a jump with an S-shaped curve.
};

#pragma pack(push, 1)
struct TSmootherSettings {
    TSmootherMode Mode = smPassThrough;
    double Coef1 = 0;
    double Coef2 = 0;
    double Coef3 = 0;
    double Weight1 = 0;
    double Weight2 = 0;
    double Weight3 = 0;
};
#pragma pack(pop)

struct TSmootherState {
    double Acc1 = 0;
    double Acc2 = 0;
    double Acc3 = 0;
    double Current = 0; ///< One pole: the smoothed value. Third order: the base that deviations are measured from.
};

/// `time` is the number of steps in which a jump is nearly completed; unless it is positive the mode is pass-through.
/// `shape`, for the third order only, is the ratio of its poles: above 0 and below 1.
void InitSmoother(TSmootherSettings& settings, TSmootherMode mode, double time, double shape);

void ResetSmoother(TSmootherState& state, double value);

/// Turns a jumping value into a gliding one, one step per call.
/// One settings record can drive many states. An unknown mode passes the input through.
double Smooth(const TSmootherSettings& settings, TSmootherState& state, double input);

/// Rounds `values` into `ints`, ties to even, and leaves the remainders in `values`. The arrays need no alignment.
extern void (*RoundWithRemainder)(double* values, std::int32_t* ints, int count);

/// Chooses the `RoundWithRemainder` that suits the processor.
void InitSmoothing(const TCPUFeatures& features);
