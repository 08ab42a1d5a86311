/*
 * Directs the mixing calls to the kernels that suit the processor, through a set of function
 * pointers. Small adapters turn each pointer's flat arguments into a kernel template chosen by
 * store, source and gain mode. The pointers start on the x87 kernels, so they can be called before
 * `InitMixing`, which may replace them.
 */
#include "support/Mixing.h"

#include "support/mixing/Kernels3DNow.h"
#include "support/mixing/KernelsSSE.h"
#include "support/mixing/KernelsX87.h"

#include <bit>

namespace {

// Constant gains need no deltas, so an empty pair is passed.
template <class Kernels, TMixSource Source>
void Mix(const float* source, float* dest, int count, float gainL, float gainR) {
    Kernels::template Frames<stAdd, Source, mgConstant>(source, dest, count, {gainL, gainR}, {});
}

template <class Kernels, TMixSource Source>
void MixRamp(const float* source, float* dest, int count, float gainL, float gainR, float deltaL, float deltaR) {
    Kernels::template Frames<stAdd, Source, mgRamped>(source, dest, count, {gainL, gainR}, {deltaL, deltaR});
}

/// Unlike a comparison with 0, it counts -0.
template <class... Floats>
bool AnyBitSet(const Floats&... values) {
    return (std::bit_cast<std::uint32_t>(values) | ...) != 0;
}

template <class Kernels, TMixStore Store>
int ApplyMatrix(const float* source, float* dest, int count, const TMixMatrix& matrix) {
    // A delta of -0 counts as a ramp too, so it selects the ramped kernel and the answer 1.
    const bool ramps = AnyBitSet(matrix.DeltaLL, matrix.DeltaRR, matrix.DeltaRL, matrix.DeltaLR);
    // Copying a buffer onto itself at unit gains changes nothing. The test is used only after
    // ramps and cross gains are ruled out.
    const bool copiesOntoItself = Store == stCopy && source == dest && matrix.GainLL == 1 && matrix.GainRR == 1;
    if (ramps)
        Kernels::template Matrix<Store, mgRamped>(source, dest, count, matrix);
    else if (AnyBitSet(matrix.GainRL, matrix.GainLR))
        Kernels::template Matrix<Store, mgConstant>(source, dest, count, matrix);
    else if (!copiesOntoItself)
        Kernels::template Frames<Store, msStereo, mgConstant>(source, dest, count, {matrix.GainLL, matrix.GainRR}, {});
    return ramps ? 1 : 0;
}

template <class Kernels>
TStereoPair MeasurePeak(const float* source, int count) {
    // Samples are counted singly but measured in pairs: 7 gives 3, while 0 and 1 both give 1.
    return Kernels::Peak(source, InRange(count, 0, 1) ? 1 : count / 2);
}

// Kept apart from `UseForAll` so that a kernel set offering just `Values` can take over these two
// pointers.
template <class Kernels>
void UseForMono() {
    MixMono = Kernels::template Values<stAdd>;
    ScaleBuffer = Kernels::template Values<stCopy>;
}

template <class Kernels>
void UseForAll() {
    UseForMono<Kernels>();
    MixStereo = Mix<Kernels, msStereo>;
    MixStereoRamp = MixRamp<Kernels, msStereo>;
    MixMonoToStereo = Mix<Kernels, msMono>;
    MixMonoToStereoRamp = MixRamp<Kernels, msMono>;
    MatrixAdd = ApplyMatrix<Kernels, stAdd>;
    MatrixCopy = ApplyMatrix<Kernels, stCopy>;
    StereoPeak = MeasurePeak<Kernels>;
    ClipBuffer = Kernels::Clip;
}

} // namespace

TGainProc MixMono = TKernelsX87::Values<stAdd>;
TGainProc ScaleBuffer = TKernelsX87::Values<stCopy>;
TMixProc MixStereo = Mix<TKernelsX87, msStereo>;
TMixRampProc MixStereoRamp = MixRamp<TKernelsX87, msStereo>;
TMixProc MixMonoToStereo = Mix<TKernelsX87, msMono>;
TMixRampProc MixMonoToStereoRamp = MixRamp<TKernelsX87, msMono>;
TMatrixProc MatrixAdd = ApplyMatrix<TKernelsX87, stAdd>;
TMatrixProc MatrixCopy = ApplyMatrix<TKernelsX87, stCopy>;
TStereoPair (*StereoPeak)(const float* source, int count) = MeasurePeak<TKernelsX87>;
void (*ClipBuffer)(float* buffer, int count, float limit) = TKernelsX87::Clip;

void InitMixing(const TCPUFeatures& features) {
    // Setting every pointer first means that a later call with fewer features falls back properly.
    UseForAll<TKernelsX87>();
    if (features.ThreeDNow)
        UseForAll<TKernels3DNow>();
    // Comes last, so with both extensions present SSE takes `MixMono` and `ScaleBuffer` and 3DNow
    // keeps the rest.
    if (features.SSE)
        UseForMono<TKernelsSSE>();
}
