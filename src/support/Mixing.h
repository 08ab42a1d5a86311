#pragma once

// The inner loops of mixing. A stereo frame is a left and a right value; counts are frames wherever a buffer is stereo.
// Buffers need no alignment, nothing allocates, and a count below 1 does nothing. A ramped gain grows by its delta
// after each frame.

#include "runtime/CPUFeatures.h"

/// `GainRL` leads from the source's right channel into the left output, and so on. A delta is the change per frame.
struct TMixMatrix {
    float GainLL = 0;
    float GainRR = 0;
    float DeltaLL = 0;
    float DeltaRR = 0;
    float GainRL = 0;
    float GainLR = 0;
    float DeltaRL = 0;
    float DeltaLR = 0;
};

struct TStereoPair {
    float L = 0;
    float R = 0;
};

using TMixProc = void (*)(const float* source, float* dest, int count, float gainL, float gainR);
using TMixRampProc = void (*)(const float* source, float* dest, int count, float gainL, float gainR, float deltaL,
                              float deltaR);
using TGainProc = void (*)(const float* source, float* dest, int count, float gain);

/// Returns 1 if the matrix ramps, else 0. `source` may be `dest`.
using TMatrixProc = int (*)(const float* source, float* dest, int count, const TMixMatrix& matrix);

// These add the source, times its gains, to the destination.
extern TMixProc MixStereo;
extern TMixRampProc MixStereoRamp;
extern TMixProc MixMonoToStereo;
extern TMixRampProc MixMonoToStereoRamp;
extern TGainProc MixMono;
extern TMatrixProc MatrixAdd;

// These overwrite the destination, which may be the source.
extern TGainProc ScaleBuffer;
extern TMatrixProc MatrixCopy;

/// The largest magnitudes among `count` / 2 frames: 0, 2, 4 and so on. A count of 0 or 1 still reads frame 0.
extern TStereoPair (*StereoPeak)(const float* source, int count);

/// Holds the values of a stereo buffer to -`limit`..`limit`. The limit must not be negative.
extern void (*ClipBuffer)(float* buffer, int count, float limit);

/// Chooses the routines that suit the processor, once, before any is running. Until then they are the x87 ones.
void InitMixing(const TCPUFeatures& features);
