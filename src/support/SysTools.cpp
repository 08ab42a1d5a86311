/*
 * Keeps one process-wide MXCSR value and loads it into the calling thread's register. InitSysTools
 * must come before ApplyMXCSR on a processor without SSE, because the starting value is not
 * NoMXCSR and would be loaded.
 */
#include "support/SysTools.h"

namespace {

constexpr std::uint32_t FlushToZero = 0x8000;
constexpr std::uint32_t AllExceptionsMasked = 0x1F80;
constexpr std::uint32_t DenormalsAreZero = 0x0040;

} // namespace

std::uint32_t MXCSRValue = FlushToZero | AllExceptionsMasked;

std::int32_t FastTrunc(float x) {
    std::int32_t result;
    // fistp rounds as the control word says, so the truncating word is loaded around it: -2.7
    // gives -2.
    asm volatile("fldcw %[truncation]\n\t"
                 "flds %[x]\n\t"
                 "fistpl %[result]\n\t"
                 "fldcw %[normal]"
                 : [result] "=m"(result)
                 : [x] "m"(x), [truncation] "m"(TruncationControlWord), [normal] "m"(NormalControlWord)
                 : "st");
    return result;
}

void ApplyMXCSR() {
    if (MXCSRValue != NoMXCSR)
        asm volatile("ldmxcsr %0" : : "m"(MXCSRValue));
}

void InitSysTools(const TCPUFeatures& features) {
    // Loading a bit that the processor lacks faults, so DAZ is added only where reported: 0x9FC0
    // with it, 0x9F80 without.
    MXCSRValue = features.SSE ? FlushToZero | AllExceptionsMasked | (features.DAZ ? DenormalsAreZero : 0) : NoMXCSR;
    ApplyMXCSR();
}
