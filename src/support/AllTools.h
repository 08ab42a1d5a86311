#pragma once

// The toolbox: helpers for numbers, blocks and rectangles, and the colour helpers.

#include "runtime/Geometry.h"
#include "support/ColorTools.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

/// Turns a level, 0..12800, into a fader position, 0..1.
inline constexpr float LevelScale = 1.0f / 12800;

/// The two parts of a single-precision real.
inline constexpr std::uint32_t SignMask = 0x80000000;
inline constexpr std::uint32_t MagnitudeMask = 0x7FFFFFFF;

constexpr int IntMin(int a, int b) {
    return a < b ? a : b;
}

constexpr int IntMax(int a, int b) {
    return a > b ? a : b;
}

/// Unlike `std::clamp` it takes crossed bounds: `hi` wins.
constexpr int EnsureRange(int value, int lo, int hi) {
    return IntMin(IntMax(value, lo), hi);
}

/// Both bounds are included. Nothing lies between crossed bounds.
constexpr bool InRange(int value, int lo, int hi) {
    return (lo <= value) & (value <= hi);
}

/// As `InRange`, with the bounds in either order.
constexpr bool Between(int value, int a, int b) {
    return InRange(value, IntMin(a, b), IntMax(a, b));
}

constexpr void SwapInt(int& a, int& b) {
    std::swap(a, b);
}

/// a × b / c with a 64-bit product, truncated toward zero. Throws `EDivByZero` or `EIntOverflow`.
int MulDivTrunc(int a, int b, int c);

/// The 16.16 fixed-point product, rounded down. A result that does not fit keeps its low 32 bits.
constexpr int FixedMul(int a, int b) {
    return static_cast<int>(std::int64_t{a} * b >> 16);
}

struct TDivMod {
    std::uint32_t Quotient;
    std::uint32_t Remainder;
};

/// Throws `EDivByZero`.
TDivMod DivMod(std::uint32_t dividend, std::uint32_t divisor);

/// Shifts by `places` modulo 32.
constexpr int ShiftRightArith(int value, int places) {
    return value >> (places & 31);
}

constexpr float MinOf3(float a, float b, float c) {
    return std::min({a, b, c});
}

constexpr float MaxOf3(float a, float b, float c) {
    return std::max({a, b, c});
}

/// Copies forward, 16 bytes at a time through the x87. The blocks may overlap if `dest` lies below `source`.
void MoveFPU(const void* source, void* dest, std::size_t count);

void ZeroFill(void* dest, std::size_t count);

/// The index of the first element that equals `text` byte for byte, or -1.
int IndexOfString(std::string_view text, std::span<const std::string_view> list);

inline int IndexOfString(std::string_view text, std::initializer_list<std::string_view> list) {
    return IndexOfString(text, std::span(list));
}

/// The extension with its dot, in upper case. Empty if the last part of the name has none.
std::string UpperFileExt(std::string_view fileName);

/// Edges that only touch do not count.
constexpr bool RectsOverlap(const TRect& a, const TRect& b) {
    return a.Left < b.Right && a.Right > b.Left && a.Top < b.Bottom && a.Bottom > b.Top;
}

constexpr void OffsetRectBy(TRect& rect, int dx, int dy) {
    rect = {rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy};
}

/// Moves every edge outward, or inward for a negative amount.
constexpr void InflateRectBy(TRect& rect, int dx, int dy) {
    rect = {rect.Left - dx, rect.Top - dy, rect.Right + dx, rect.Bottom + dy};
}

constexpr bool RectIsEmpty(const TRect& rect) {
    return rect.Left >= rect.Right || rect.Top >= rect.Bottom;
}
