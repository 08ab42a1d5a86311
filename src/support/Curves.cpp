#include "support/Curves.h"

#include "runtime/FPUControl.h"
#include "runtime/Rounding.h"
#include "support/AllTools.h"

#include <cmath>

int PanLaw = 0;
float PanCentreGain = Sqrt2;
float PanNormGain = 2.5665812f;

float PowerCurve(float x, float tension) {
    const long double power = std::exp(std::log(1.0L + tension) * x);
    // The runtime gives an infinity beyond the extended range without the overflow that the host's word may trap on.
    if (std::isinf(power) && std::isfinite(x) && std::isfinite(tension))
        RaiseOverflow();
    return RoundToSingle(power - 1);
}

float VolumeCurve(float x) {
    if (x == 1)
        return 1;
    return RoundToSingle((std::exp(static_cast<long double>(x) * Ln11) - 1) * 0.1f);
}

float VolumeFromLevel(float level) {
    return VolumeCurve(RoundToSingle(level * LevelScale));
}

void SetPanLaw(int mode) {
    constexpr float NormalLevel = 10000;
    PanLaw = mode;
    PanCentreGain = mode == 1 ? 1 : Sqrt2;
    PanNormGain = PanCentreGain / VolumeFromLevel(NormalLevel);
}
