/*
 * Mixes, scales, measures and clips stereo pairs held in one 64-bit MMX register, left in the low
 * half and right in the high half. Values treats a mono buffer as stereo frames and leaves an odd
 * last value to the x87 kernel. Apart from Peak, the loops index backward from the buffers' ends
 * with a negative counter, so one increment both advances and ends the loop. Template arguments
 * reach the assembler as constants, and its .if blocks keep just the instructions that a variant
 * needs.
 */
#pragma once

#include "support/mixing/KernelsX87.h"

/// A packed pair at a time.
///
/// The MMX registers are the x87's, and a compiler is free to put x87 code between intrinsics. So each loop is one
/// block of assembly from FEMMS to FEMMS, which claims the whole x87 stack.
struct TKernels3DNow {
    template <TMixStore Store>
    static void Values(const float* source, float* dest, int count, float gain) {
        // Both halves get the same gain, so pairs of mono values pass as frames. A count of 7
        // makes three pairs for values 0 to 5, and value 6 goes to the x87 code below.
        Frames<Store, msStereo, mgConstant>(source, dest, count / 2, {gain, gain}, {});
        // For a negative odd count the remainder is -1, so nothing is touched.
        if (count % 2 == 1)
            TKernelsX87::Values<Store>(source + count - 1, dest + count - 1, 1, gain);
    }

    template <TMixStore Store, TMixSource Source, TMixGains Gains>
    static void Frames(const float* source, float* dest, int count, TStereoPair gain, TStereoPair delta) {
        // The loop tests its counter after the first frame. Starting from 0 it would step to 1 and
        // run on far past the buffers.
        if (count < 1)
            return;
        // With 3 frames, i takes -3, -2 and -1, and the increment to 0 ends the loop. The pointers
        // passed in lie just past the last frame, so adding i times the frame size gives frames 0,
        // 1 and 2.
        std::ptrdiff_t i = -count;
        // A mono value is copied into both halves before the gains apply. The ramp adds its delta
        // after the store, so the first frame gets the starting gain.
        asm volatile(
            R"(
            femms
            movq        %[gain], %%mm0
            movq        %[delta], %%mm1
        1:
        .if %c[mono]
            movd        (%[sourceEnd],%[i],4), %%mm2
            punpckldq   %%mm2, %%mm2
        .else
            movq        (%[sourceEnd],%[i],8), %%mm2
        .endif
            pfmul       %%mm0, %%mm2
        .if %c[add]
            pfadd       (%[destEnd],%[i],8), %%mm2
        .endif
            movq        %%mm2, (%[destEnd],%[i],8)
        .if %c[ramp]
            pfadd       %%mm1, %%mm0
        .endif
            inc         %[i]
            jnz         1b
            femms)"
            : [i] "+&r"(i)
            : [sourceEnd] "r"(source - Source * i), [destEnd] "r"(dest - 2 * i), [gain] "m"(gain), [delta] "m"(delta),
              [mono] "n"(int{Source == msMono}), [add] "n"(int{Store == stAdd}), [ramp] "n"(int{Gains == mgRamped})
            : "memory", "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
    }

    /// The record's fields are paired so that (L, R) × (LL, RR) + (R, L) × (RL, LR) is the product.
    template <TMixStore Store, TMixGains Gains>
    static void Matrix(const float* source, float* dest, int count, const TMixMatrix& matrix) {
        if (count < 1)
            return;
        std::ptrdiff_t i = -count;
        // The offsets 0, 8, 16 and 24 rely on the field order of TMixMatrix, which must not change
        // alone. The two unpacks turn a copy of (L, R) into (R, L). With L = 2, R = 4, GainLL =
        // GainRR = 1, GainRL = 0.5 and GainLR = 0.25, the sum is (2 + 2, 4 + 0.5) = (4, 4.5). Both
        // inputs are read before the store, so source and destination may be the same.
        asm volatile(R"(
            femms
            movq        (%[matrix]), %%mm0
            movq        8(%[matrix]), %%mm1
            movq        16(%[matrix]), %%mm2
            movq        24(%[matrix]), %%mm3
        1:
            movq        (%[sourceEnd],%[i],8), %%mm4
            movq        %%mm4, %%mm5
            punpckhdq   %%mm5, %%mm5
            punpckldq   %%mm4, %%mm5
            pfmul       %%mm0, %%mm4
            pfmul       %%mm2, %%mm5
            pfadd       %%mm5, %%mm4
        .if %c[add]
            pfadd       (%[destEnd],%[i],8), %%mm4
        .endif
            movq        %%mm4, (%[destEnd],%[i],8)
        .if %c[ramp]
            pfadd       %%mm1, %%mm0
            pfadd       %%mm3, %%mm2
        .endif
            inc         %[i]
            jnz         1b
            femms)"
                     : [i] "+&r"(i)
                     : [sourceEnd] "r"(source - 2 * i), [destEnd] "r"(dest - 2 * i), [matrix] "r"(&matrix),
                       [add] "n"(int{Store == stAdd}), [ramp] "n"(int{Gains == mgRamped})
                     : "memory", "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
    }

    // The count is of frames visited, not frames in the buffer: the pointer moves 16 bytes, or two
    // frames, each time, so a count of 3 reads frames 0, 2 and 4. Masking off the signs lets a
    // single maximum cover both directions, starting from zero.
    static TStereoPair Peak(const float* source, int count) {
        static constexpr std::uint32_t Magnitudes[] = {MagnitudeMask, MagnitudeMask};
        TStereoPair peak;
        if (count < 1)
            return peak;
        asm volatile(R"(
            femms
            movq        %[magnitudes], %%mm0
            pxor        %%mm1, %%mm1
        1:
            movq        (%[source]), %%mm2
            pand        %%mm0, %%mm2
            pfmax       %%mm2, %%mm1
            add         $16, %[source]
            dec         %[count]
            jnz         1b
            movq        %%mm1, %[peak]
            femms)"
                     : [source] "+&r"(source), [count] "+&r"(count), [peak] "=m"(peak)
                     : [magnitudes] "m"(Magnitudes)
                     : "memory", "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
        return peak;
    }

    static void Clip(float* buffer, int count, float limit) {
        static constexpr std::uint32_t Signs[] = {SignMask, SignMask};
        if (count < 1)
            return;
        std::ptrdiff_t i = -count;
        // Flipping the sign bits of the limit gives the lower bound, which is why the limit must
        // not be negative. With 0.5 the bounds are -0.5 and 0.5, and -0.8 is raised to -0.5 by
        // pfmax and then passes pfmin.
        asm volatile(R"(
            femms
            movd        %[limit], %%mm0
            punpckldq   %%mm0, %%mm0
            movq        %[signs], %%mm1
            pxor        %%mm0, %%mm1
        1:
            movq        (%[end],%[i],8), %%mm2
            pfmax       %%mm1, %%mm2
            pfmin       %%mm0, %%mm2
            movq        %%mm2, (%[end],%[i],8)
            inc         %[i]
            jnz         1b
            femms)"
                     : [i] "+&r"(i)
                     : [end] "r"(buffer - 2 * i), [limit] "m"(limit), [signs] "m"(Signs)
                     : "memory", "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
    }
};
