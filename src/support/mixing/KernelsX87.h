#pragma once

#include "support/AllTools.h"
#include "support/Mixing.h"

#include <bit>

enum TMixStore { stCopy, stAdd };
enum TMixSource { msMono = 1, msStereo = 2 };
enum TMixGains { mgConstant, mgRamped };

/// The loops behind the mixing primitives, for any processor. The other instruction sets offer the same members.
/// They compute in `long double`, which is the x87's type in every build.
struct TKernelsX87 {
    template <TMixStore Store>
    static void Values(const float* source, float* dest, int count, float gain) {
        const long double factor = Widen(gain);
        for (int i = 0; i < count; ++i)
            Put<Store>(dest[i], source[i] * factor);
    }

    template <TMixStore Store, TMixSource Source, TMixGains Gains>
    static void Frames(const float* source, float* dest, int count, TStereoPair gain, TStereoPair delta) {
        long double gainL = Widen(gain.L), gainR = Widen(gain.R);
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            const long double left = source[Source * i], right = source[Source * i + Source - 1];
            Put<Store>(dest[2 * i], left * gainL);
            Put<Store>(dest[2 * i + 1], right * gainR);
            if constexpr (Gains == mgRamped) {
                gainL += delta.L;
                gainR += delta.R;
            }
        }
    }

    template <TMixStore Store, TMixGains Gains>
    static void Matrix(const float* source, float* dest, int count, TMixMatrix matrix) {
        long double gainLL = matrix.GainLL, gainRR = matrix.GainRR, gainRL = matrix.GainRL, gainLR = matrix.GainLR;
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            const long double left = source[2 * i], right = source[2 * i + 1];
            Put<Store>(dest[2 * i], left * gainLL + right * gainRL);
            Put<Store>(dest[2 * i + 1], left * gainLR + right * gainRR);
            if constexpr (Gains == mgRamped) {
                gainLL += matrix.DeltaLL;
                gainRR += matrix.DeltaRR;
                gainRL += matrix.DeltaRL;
                gainLR += matrix.DeltaLR;
            }
        }
    }

    /// Visits `count` frames, skipping one after each.
    static TStereoPair Peak(const float* source, int count) {
        int left = 0, right = 0;
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            left = IntMax(left, Magnitude(source[4 * i]));
            right = IntMax(right, Magnitude(source[4 * i + 1]));
        }
        return {std::bit_cast<float>(left), std::bit_cast<float>(right)};
    }

    static void Clip(float* buffer, int count, float limit) {
        const int most = std::bit_cast<int>(limit);
        for (std::ptrdiff_t i = 0; i < 2 * std::ptrdiff_t{count}; ++i) {
            if (Magnitude(buffer[i]) > most)
                buffer[i] = std::bit_cast<float>((std::bit_cast<std::uint32_t>(buffer[i]) & SignMask) | most);
        }
    }

private:
    /// Hides that the value is a single, or a 64-bit compiler would turn a lone product into SSE code.
    static long double Widen(long double value) {
        asm("" : "+t"(value));
        return value;
    }

    template <TMixStore Store>
    static void Put(float& dest, long double value) {
        dest = static_cast<float>(Store == stAdd ? dest + value : value);
    }

    /// Without their signs, reals are in the same order as their bit patterns.
    static int Magnitude(const float& value) {
        return static_cast<int>(std::bit_cast<std::uint32_t>(value) & MagnitudeMask);
    }
};
