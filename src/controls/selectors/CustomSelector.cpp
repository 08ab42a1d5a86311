/*
 * Keeps a value within its range and maps fractions onto that range, in 64 bits, so that wide
 * ranges cannot overflow.
 */
#include "controls/selectors/CustomSelector.h"

#include "support/AllTools.h"
#include "toolkit/Filer.h"

void TCustomSelector::ResetToDefault() {
    const TWeak alive(this);
    SetValueEx(defaultValue_, true);
    if (alive)
        OnRelease(this);
}

int TCustomSelector::FractionToValue(int fraction) const {
    const std::int64_t min = min_;
    const std::int64_t max = max_;
    // The + 1 gives each value an equal share: over 0..3, 16384 already gives 1 and 49152 gives 3.
    // At 65536 the sum would be 4, so max limits it.
    return ClampToInt(std::min((fraction * (max - min + 1) >> 16) + min, max));
}

bool TCustomSelector::StoreClampedValue(int value) {
    const int clamped = EnsureRange(value, min_, max_);
    return std::exchange(value_, clamped) != clamped;
}

int TCustomSelector::ClampToInt(std::int64_t value) {
    using TLimits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, TLimits::min(), TLimits::max()));
}

void TCustomSelector::DefineValueProperties(TFiler& filer) {
    filer.Property("Value", this, &TCustomSelector::SetValue);
    filer.Property("DefaultValue", this, &TCustomSelector::SetDefaultValue);
    filer.Field("OnChange", OnChange);
}
