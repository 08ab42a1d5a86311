#include "runtime/CPUFeatures.h"

#include <cpuid.h>
#include <cstdint>

namespace {

constexpr unsigned BasicFeatures = 1;
constexpr unsigned ExtendedFeatures = 0x80000001;

/// The EDX answer of an identification function, 0 if the processor does not have it.
unsigned FeatureBits(unsigned function) {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid(function, &eax, &ebx, &ecx, &edx) ? edx : 0;
}

std::uint32_t MXCSRMask() {
    struct alignas(16) {
        std::uint8_t Before[28];
        std::uint32_t Mask;
        std::uint8_t After[480];
    } state{};
    asm volatile("fxsave %0" : "+m"(state));
    return state.Mask;
}

} // namespace

TCPUFeatures DetectCPUFeatures() {
    const unsigned basic = FeatureBits(BasicFeatures);
    return {
        .SSE = (basic & bit_SSE) != 0,
        .SSE2 = (basic & bit_SSE2) != 0,
        .ThreeDNow = (FeatureBits(ExtendedFeatures) & bit_3DNOW) != 0,
        .DAZ = (basic & bit_FXSAVE) != 0 && MXCSRMask() != 0,
    };
}
