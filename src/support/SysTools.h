#pragma once

// The floating-point environment. Both control registers belong to the thread, so everything here acts on the
// calling thread alone.

#include "runtime/CPUFeatures.h"
#include "runtime/FPUControl.h"

#include <cstdint>

/// The normal word, but rounding toward zero.
inline constexpr std::uint16_t TruncationControlWord = 0x0F3F;

/// The normal word with the 53-bit precision of a double.
inline constexpr std::uint16_t DoubleControlWord = 0x023F;

/// The `MXCSRValue` that leaves the SSE control register alone.
inline constexpr std::uint32_t NoMXCSR = 0xFFFFFFFF;

/// What `ApplyMXCSR` loads: flush-to-zero, all exceptions masked, and denormals-are-zero where the processor has it.
extern std::uint32_t MXCSRValue;

/// Cuts the fraction off. Not-a-number and values out of range give the smallest integer.
/// Leaves the normal word loaded, whatever word the caller had.
std::int32_t FastTrunc(float x);

void ApplyMXCSR();

/// Suits `MXCSRValue` to the processor and applies it. The x87 control word stays the host's.
void InitSysTools(const TCPUFeatures& features);
