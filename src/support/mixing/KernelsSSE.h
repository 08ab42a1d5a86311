/*
 * Scales or adds mono values in unaligned groups of four, and leaves the remainder to the x87
 * kernel.
 */
#pragma once

#include "support/mixing/KernelsX87.h"

#include <xmmintrin.h>

/// Four values at a time. Only the mono primitives have an SSE form.
struct TKernelsSSE {
    template <TMixStore Store>
    [[gnu::target("sse")]] static void Values(const float* source, float* dest, int count, float gain) {
        const __m128 gains = _mm_set1_ps(gain);
        // A count of 10 gives 8 here and 2 to the x87 loop. A negative count gives 0 here, and the
        // x87 loop then does nothing.
        const int whole = count > 0 ? count / 4 * 4 : 0;
        for (int i = 0; i < whole; i += 4) {
            const __m128 scaled = _mm_mul_ps(_mm_loadu_ps(source + i), gains);
            _mm_storeu_ps(dest + i, Store == stAdd ? _mm_add_ps(_mm_loadu_ps(dest + i), scaled) : scaled);
        }
        TKernelsX87::Values<Store>(source + whole, dest + whole, count - whole, gain);
    }
};
