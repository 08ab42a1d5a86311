#pragma once

// Level curves and the pan law.

#include <numbers>

inline constexpr float HalfLn2 = std::numbers::ln2 / 2;
inline constexpr float CentToLn = std::numbers::ln2 / 1200; ///< The logarithm of one cent's frequency ratio.
inline constexpr float Ln601 = 6.39859493f;
inline constexpr float Ln11 = 2.39789527f;
inline constexpr float InvLn11 = 1 / Ln11;
inline constexpr float Sqrt2 = std::numbers::sqrt2_v<float>;

// Written by `SetPanLaw`.
extern int PanLaw;
extern float PanCentreGain; ///< The gain of a centred source.
extern float PanNormGain;   ///< `PanCentreGain` over the gain of level 10000.

/// (1 + tension)^x - 1, which runs from 0 to `tension` as `x` runs from 0 to 1. The tension must be above -1.
float PowerCurve(float x, float tension);

/// The gain of a fader position. It rises exponentially from 0 to exactly 1.
float VolumeCurve(float x);

/// The gain of a level, 0..12800.
float VolumeFromLevel(float level);

/// Mode 1 gives the centre a gain of 1, any other `Sqrt2`.
void SetPanLaw(int mode);
