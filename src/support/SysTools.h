#pragma once

// The floating-point environment. Both control registers belong to the thread, so everything here acts on the
// calling thread alone.

#include "runtime/CPUFeatures.h"

#include <cstdint>

/// x87: all exceptions masked, 64-bit precision, rounding to nearest with ties to even.
inline constexpr std::uint16_t NormalControlWord = 0x033F;

/// The same, rounding toward zero.
inline constexpr std::uint16_t TruncationControlWord = 0x0F3F;

/// The normal word with the 53-bit precision of a double.
inline constexpr std::uint16_t DoubleControlWord = 0x023F;

/// The `MXCSRValue` that leaves the SSE control register alone.
inline constexpr std::uint32_t NoMXCSR = 0xFFFFFFFF;

/// What `ApplyMXCSR` loads: flush-to-zero, all exceptions masked, and denormals-are-zero where the processor has it.
extern std::uint32_t MXCSRValue;

/// Without the reserved bit 6, which a real processor always reads as set: a word of 0x027F comes back as 0x023F.
std::uint16_t FPUControlWord();
void SetFPUControlWord(std::uint16_t word);

/// Clears the pending x87 exceptions and loads the normal word.
void ClearFPUExceptions();

/// Cuts the fraction off. Not-a-number and values out of range give the smallest integer.
/// Leaves the normal word loaded, whatever word the caller had.
std::int32_t FastTrunc(float x);

void ApplyMXCSR();

/// Suits `MXCSRValue` to the processor and applies it. The x87 control word stays the host's.
void InitSysTools(const TCPUFeatures& features);

/// Computes under the normal word for a scope, then gives the caller's word back with no exception pending.
class [[nodiscard]] TFPUExceptionMask {
public:
    TFPUExceptionMask();
    TFPUExceptionMask(const TFPUExceptionMask&) = delete;
    TFPUExceptionMask& operator=(const TFPUExceptionMask&) = delete;
    ~TFPUExceptionMask();

private:
    std::uint16_t callersWord_;
};
