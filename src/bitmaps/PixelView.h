#pragma once

// The shape of a bitmap's pixels and access to them, free of GDI.

#include "bitmaps/PixelFormat.h"
#include "runtime/Geometry.h"

#include <cstddef>

class EInvalidDIB : public EInvalidGraphic {
public:
    EInvalidDIB() : EInvalidGraphic("DIB is invalid") {}
};

struct TDIBLayout {
    int Width = 0;
    int Height = 0;
    int BitCount = 0;
    int RowBytes = 0; ///< A multiple of 4.
    TPixelFormatRec PixelFormat = PixelFormat888;

    int Size() const { return RowBytes * Height; }
    int PaletteCount() const { return BitCount > 0 && BitCount <= 8 ? 1 << BitCount : 0; }
    TRect Bounds() const { return {0, 0, Width, Height}; }

    bool operator==(const TDIBLayout&) const = default;
};

/// Throws `EInvalidGraphicOperation` for a depth that no bitmap has.
void CheckBitCount(int bitCount);

/// The one gate that every shape passes. Throws `EInvalidGraphicOperation` for a depth or format that no bitmap has,
/// and `EInvalidDIB` for a negative side or a size beyond 31 bits. A side of 0 gives the empty layout.
TDIBLayout MakeDIBLayout(int width, int height, int bitCount, const TPixelFormatRec& format = PixelFormat888);

/// Pixels that someone else owns, top row first. No accessor tests its range.
struct TPixelView : TDIBLayout {
    std::uint8_t* Bits = nullptr;

    /// Counts from the top.
    std::uint8_t* Row(int y) const { return Bits + std::ptrdiff_t{y} * RowBytes; }
    /// Counts from the bottom.
    std::uint8_t* ScanLine(int y) const { return Row(Height - 1 - y); }
};

inline std::uint8_t* PixelAddr8(const TPixelView& bitmap, int x, int y) {
    return bitmap.Row(y) + x;
}

inline std::uint8_t* PixelAddr24(const TPixelView& bitmap, int x, int y) {
    return bitmap.Row(y) + 3 * x;
}

inline std::uint8_t* PixelAddr32(const TPixelView& bitmap, int x, int y) {
    return bitmap.Row(y) + 4 * x;
}

// In a row of 1, 4 or 8 bits per pixel, the leftmost pixel of a byte has its highest bits.

inline int ReadIndex(const std::uint8_t* row, int bitCount, int x) {
    const std::uint64_t bit = std::uint64_t{static_cast<unsigned>(x)} * bitCount;
    return row[bit / 8] >> (8 - bitCount - bit % 8) & ((1 << bitCount) - 1);
}

inline void WriteIndex(std::uint8_t* row, int bitCount, int x, int index) {
    const std::uint64_t bit = std::uint64_t{static_cast<unsigned>(x)} * bitCount;
    row[bit / 8] ^= (ReadIndex(row, bitCount, x) ^ index) << (8 - bitCount - bit % 8);
}
