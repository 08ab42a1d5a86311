#pragma once

// The x87 control word and pending exceptions. They belong to the thread, so everything here acts on the calling
// thread alone.

#include <cstdint>

/// All exceptions masked, 64-bit precision, rounding to nearest with ties to even.
inline constexpr std::uint16_t NormalControlWord = 0x033F;

/// Without the reserved bit 6, which a real processor always reads as set: a word of 0x027F comes back as 0x023F.
std::uint16_t FPUControlWord();
void SetFPUControlWord(std::uint16_t word);

/// Clears the pending x87 exceptions and loads the normal word.
void ClearFPUExceptions();

/// The pending exceptions that `word` leaves unmasked: those that would have trapped under it.
std::uint16_t UnmaskedFPUExceptions(std::uint16_t word);

/// For a routine of the runtime that answers an edge case as the processor would, but leaves no exception pending.
/// Each computes an operation that raises the exception on the x87, so a word that unmasks it traps here.
void RaiseInvalidOperation();
void RaiseZeroDivide();
void RaiseOverflow();

/// Computes under the normal word for a scope, with no exception pending, then gives the caller's x87 state back as it
/// found it: the control word bit for bit, and the exceptions that were pending, which a caller may be collecting.
class [[nodiscard]] TFPUExceptionMask {
public:
    TFPUExceptionMask();
    TFPUExceptionMask(const TFPUExceptionMask&) = delete;
    TFPUExceptionMask& operator=(const TFPUExceptionMask&) = delete;
    ~TFPUExceptionMask();

    std::uint16_t CallersWord() const { return callersWord_; }

private:
    std::uint16_t callersWord_;
    std::uint16_t callersStatus_;
};
