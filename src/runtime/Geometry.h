#pragma once

#include <cstdint>

/// Red in the low byte, then green, then blue.
using TColor = std::uint32_t;

struct TPoint {
    int X = 0;
    int Y = 0;

    friend constexpr TPoint operator+(TPoint a, TPoint b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr TPoint operator-(TPoint a, TPoint b) { return {a.X - b.X, a.Y - b.Y}; }
    constexpr TPoint operator-() const { return {-X, -Y}; }
    constexpr bool operator==(const TPoint&) const = default;
};

/// A rectangle by its edges. The right and bottom edges lie outside it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr TPoint TopLeft() const { return {Left, Top}; }
    constexpr bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    /// What is left inside four margins, given by their widths.
    constexpr TRect Within(const TRect& margins) const {
        return {Left + margins.Left, Top + margins.Top, Right - margins.Right, Bottom - margins.Bottom};
    }
    constexpr bool operator==(const TRect&) const = default;
};

/// A rectangle by its corner and size, as the source of a bitmap copy is given.
struct TArea {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    constexpr TRect Rect() const { return {X, Y, X + Width, Y + Height}; }
    constexpr bool operator==(const TArea&) const = default;
};
