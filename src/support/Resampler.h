#pragma once

// Interpolators that play a sample at any rate. Samples are 16-bit integers, or reals on the same scale; the output
// has full scale at 1. Stereo frames interleave left and right.

#include <cstdint>

/// All the state of one playing sample. Position and step are 32.32 fixed-point numbers of frames.
/// While it loops, 0 <= `LoopStart` <= `LoopEnd` = `LastIndex`, and `LoopLength` is the number of frames in the loop.
struct TSampleCursor {
    const void* Data = nullptr; ///< At least `LastIndex` + 1 frames. Not owned.
    std::int32_t Reserved = 0;
    std::int32_t LastIndex = -1; ///< The last frame that may be played.
    std::int32_t LoopStart = 0;
    std::int32_t LoopEnd = 0;
    std::int32_t LoopLength = 0; ///< How far the position jumps back past `LastIndex`. 0 or less: playing ends there.
    std::int32_t LoopCount = 0;  ///< The jumps so far. After one, what lies before `LoopStart` is the loop's end.
    std::int32_t PosInt = 0;
    std::uint32_t PosFrac = 0;
    std::int32_t StepInt = 0;
    std::uint32_t StepFrac = 0;
};
static_assert(sizeof(TSampleCursor) == sizeof(void*) + 10 * sizeof(std::int32_t));

/// Writes `count` frames, or fewer if the sample ends, and returns how many. Never allocates.
/// The linear interpolators leave `LoopCount` alone.
using TResampleProc = int (*)(TSampleCursor& cursor, float* dest, int count);

// Written by `SetResampleQuality`. They start at quality 2.
extern int ResampleQuality;
extern TResampleProc ResampleStereo16;
extern TResampleProc ResampleMono16;
extern TResampleProc ResampleStereoFloat;
extern TResampleProc ResampleMonoFloat;
extern int SincTaps;          ///< On each side.
extern double SincWindowStep; ///< The window's angle per tap.
extern float SincWindowCos2;  ///< Twice its cosine.

/// Moves the position on by one step, without following the loop.
constexpr void AdvanceCursor(TSampleCursor& cursor) {
    const auto fixed = [](std::uint32_t whole, std::uint32_t part) { return std::uint64_t{whole} << 32 | part; };
    const std::uint64_t position = fixed(cursor.PosInt, cursor.PosFrac) + fixed(cursor.StepInt, cursor.StepFrac);
    cursor.PosInt = static_cast<std::int32_t>(position >> 32);
    cursor.PosFrac = static_cast<std::uint32_t>(position);
}

/// Chooses the interpolators, which must not be running. The quality is held to 1..7:
/// - 1: linear for the 16-bit formats;
/// - 2: six-point;
/// - 3: whatever was chosen before;
/// - 4 to 7: windowed sinc for 16-bit stereo, with 32, 64, 128 or 256 taps on each side.
/// A format that a quality does not name gets the six-point method.
void SetResampleQuality(int quality);
