#include "runtime/FPUControl.h"

namespace {

constexpr std::uint16_t ReservedControlBit = 0x0040;

/// With the reserved bit, which an emulator keeps as it was loaded.
std::uint16_t WholeControlWord() {
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

} // namespace

std::uint16_t FPUControlWord() {
    return WholeControlWord() & ~ReservedControlBit;
}

void SetFPUControlWord(std::uint16_t word) {
    asm volatile("fldcw %0" : : "m"(word));
}

void ClearFPUExceptions() {
    asm volatile("fnclex");
    SetFPUControlWord(NormalControlWord);
}

TFPUExceptionMask::TFPUExceptionMask() : callersWord_(WholeControlWord()) {
    ClearFPUExceptions();
}

TFPUExceptionMask::~TFPUExceptionMask() {
    ClearFPUExceptions();
    SetFPUControlWord(callersWord_);
}
