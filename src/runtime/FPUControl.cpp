#include "runtime/FPUControl.h"

#include <limits>

namespace {

constexpr std::uint16_t ReservedControlBit = 0x0040;

/// The six exceptions, as masks in the control word and as flags in the status word.
constexpr std::uint16_t ExceptionBits = 0x003F;

/// The exception flags, the stack fault, and the summary bit with its copy in the busy bit. The rest of the status
/// word, the stack top and the condition codes, is the code's own.
constexpr std::uint16_t ExceptionStatusBits = 0x80FF;

/// As the processor stores it in 32-bit protected mode.
struct TX87Environment {
    std::uint16_t ControlWord;
    std::uint16_t Unused1;
    std::uint16_t StatusWord;
    std::uint16_t Unused2;
    std::uint32_t Rest[5];
};
static_assert(sizeof(TX87Environment) == 28);

/// With the reserved bit, which an emulator keeps as it was loaded.
std::uint16_t WholeControlWord() {
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

std::uint16_t StatusWord() {
    std::uint16_t word;
    asm volatile("fnstsw %0" : "=m"(word));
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

std::uint16_t UnmaskedFPUExceptions(std::uint16_t word) {
    return StatusWord() & ~word & ExceptionBits;
}

void RaiseInvalidOperation() {
    volatile long double zero = 0;
    zero = zero / zero;
}

void RaiseZeroDivide() {
    volatile long double zero = 0;
    zero = 1 / zero;
}

void RaiseOverflow() {
    volatile long double largest = std::numeric_limits<long double>::max();
    largest = largest * 2;
}

TFPUExceptionMask::TFPUExceptionMask() : callersWord_(WholeControlWord()), callersStatus_(StatusWord()) {
    ClearFPUExceptions();
}

TFPUExceptionMask::~TFPUExceptionMask() {
    TX87Environment environment;
    asm volatile("fnstenv %0" : "=m"(environment));
    environment.ControlWord = callersWord_;
    environment.StatusWord = (environment.StatusWord & ~ExceptionStatusBits) | (callersStatus_ & ExceptionStatusBits);
    asm volatile("fldenv %0" : : "m"(environment));
}
