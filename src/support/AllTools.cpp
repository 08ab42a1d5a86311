/*
 * Does checked integer division, block copying and clearing, and string lookups. The division
 * helpers test for a zero divisor first, so it becomes an exception and not a processor fault.
 */
#include "support/AllTools.h"

#include "runtime/ByteStrings.h"
#include "runtime/Exceptions.h"

#include <cstring>

namespace {

struct TBlock {
    std::byte Lower[8];
    std::byte Upper[8];
};

/// As 64-bit integers, which the x87 holds exactly, all bit patterns survive.
void MoveBlock(const TBlock& source, TBlock& dest) {
    // Both halves are loaded before either is stored, so a block may overlap its own destination.
    // The upper half is loaded last, lies on top of the stack and is therefore stored first.
    asm("fildll %2\n\t"
        "fildll %3\n\t"
        "fistpll %1\n\t"
        "fistpll %0"
        : "=m"(dest.Lower), "=m"(dest.Upper)
        : "m"(source.Lower), "m"(source.Upper)
        : "st", "st(1)");
}

} // namespace

int MulDivTrunc(int a, int b, int c) {
    if (c == 0)
        throw EDivByZero();
    // The product cannot overflow 64 bits, but the quotient may not fit an int: -2^31 * -1 / 1 is
    // 2^31.
    const std::int64_t quotient = std::int64_t{a} * b / c;
    if (!std::in_range<int>(quotient))
        throw EIntOverflow();
    return static_cast<int>(quotient);
}

TDivMod DivMod(std::uint32_t dividend, std::uint32_t divisor) {
    if (divisor == 0)
        throw EDivByZero();
    return {dividend / divisor, dividend % divisor};
}

void MoveFPU(const void* source, void* dest, std::size_t count) {
    const std::size_t blocks = count / sizeof(TBlock);
    for (std::size_t i = 0; i < blocks; ++i)
        MoveBlock(static_cast<const TBlock*>(source)[i], static_cast<TBlock*>(dest)[i]);
    // The tail of 0 to 15 bytes: a count of 35 leaves bytes 32 to 34.
    for (std::size_t i = blocks * sizeof(TBlock); i < count; ++i)
        static_cast<std::byte*>(dest)[i] = static_cast<const std::byte*>(source)[i];
}

void ZeroFill(void* dest, std::size_t count) {
    // `memset` must not get a null pointer, even for zero bytes.
    if (count > 0)
        std::memset(dest, 0, count);
}

int IndexOfString(std::string_view text, std::span<const std::string_view> list) {
    const auto found = std::find(list.begin(), list.end(), text);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

std::string UpperFileExt(std::string_view fileName) {
    // A dot before the last backslash or colon belongs to a folder: `a.b\song` gives nothing,
    // `song.tar.gz` gives `.GZ`.
    const std::size_t mark = fileName.find_last_of(".\\:");
    if (mark == std::string_view::npos || fileName[mark] != '.')
        return {};
    return UpperCase(fileName.substr(mark));
}
