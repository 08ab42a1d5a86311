#pragma once

#include <cstdint>

// The x87 keeps excess precision through casts and assignments. Only a store to memory really rounds.

template <class Real>
Real RoundTo(long double value) {
    const volatile Real stored = static_cast<Real>(value);
    return stored;
}

inline float RoundToSingle(long double value) {
    return RoundTo<float>(value);
}

inline double RoundToDouble(long double value) {
    return RoundTo<double>(value);
}

/// The nearest integer, ties to even (the thread's rounding mode, which the system leaves at that).
/// Not-a-number and values out of range give the smallest integer, where a cast would be undefined.
inline std::int32_t RoundToInt(long double value) {
    std::int32_t result;
    asm volatile("fistpl %0" : "=m"(result) : "t"(value) : "st");
    return result;
}

/// As `RoundToInt`, in 64 bits.
inline std::int64_t RoundToInt64(long double value) {
    std::int64_t result;
    asm volatile("fistpll %0" : "=m"(result) : "t"(value) : "st");
    return result;
}
