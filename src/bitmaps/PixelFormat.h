#pragma once

// Where red, green and blue sit in a pixel, and the two layouts of a colour entry.

#include "toolkit/GraphicErrors.h"

#include <array>
#include <cstdint>

/// Blue in the low byte, then green, then red, as in a 24-bit pixel. `SwapRedBlue` makes one of a `TColor`.
using TDIBColor = std::uint32_t;

/// An entry of a bitmap's colour table, laid out as Windows' RGBQUAD.
struct TRGBQuad {
    std::uint8_t Blue = 0;
    std::uint8_t Green = 0;
    std::uint8_t Red = 0;
    std::uint8_t Reserved = 0;

    constexpr bool operator==(const TRGBQuad&) const = default;
};

/// An entry of a logical palette, laid out as Windows' PALETTEENTRY.
struct TPaletteEntry {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    std::uint8_t Flags = 0;

    constexpr bool operator==(const TPaletteEntry&) const = default;
};

inline constexpr int MaxPaletteCount = 256;

/// Always whole, however few of its entries a bitmap uses, so that any byte is a safe index.
using TColorTable = std::array<TRGBQuad, MaxPaletteCount>;
using TPaletteEntries = std::array<TPaletteEntry, MaxPaletteCount>;

/// Blue starts at bit 0, green sits above it and red above green.
struct TPixelFormatRec {
    std::uint32_t RMask = 0, GMask = 0, BMask = 0;
    int RBits = 0, GBits = 0, BBits = 0;
    /// What moves the top bits of an 8-bit channel onto its field: left for red and green, right for blue.
    int RShift = 0, GShift = 0, BShift = 0;
    /// The bits of an 8-bit channel that its field has no room for.
    int RLoss = 0, GLoss = 0, BLoss = 0;

    constexpr bool operator==(const TPixelFormatRec&) const = default;
};

class EInvalidPixelFormat : public EInvalidGraphicOperation {
public:
    EInvalidPixelFormat() : EInvalidGraphicOperation("PixelFormat in invalid") {}
};

/// The widths add up to at most 32.
constexpr TPixelFormatRec BuildPixelFormat(int rBits, int gBits, int bBits) {
    const auto mask = [](int bits, int position) {
        return static_cast<std::uint32_t>(((std::uint64_t{1} << bits) - 1) << position);
    };
    TPixelFormatRec format{.RMask = mask(rBits, gBits + bBits), .GMask = mask(gBits, bBits), .BMask = mask(bBits, 0)};
    format.RBits = rBits;
    format.GBits = gBits;
    format.BBits = bBits;
    format.RLoss = 8 - rBits;
    format.GLoss = 8 - gBits;
    format.BLoss = 8 - bBits;
    format.RShift = gBits + bBits - format.RLoss;
    format.GShift = bBits - format.GLoss;
    format.BShift = format.BLoss;
    return format;
}

/// The formats that a bitmap can have: one of the first two with 16 bits, the last at every other depth.
inline constexpr TPixelFormatRec PixelFormat555 = BuildPixelFormat(5, 5, 5);
inline constexpr TPixelFormatRec PixelFormat565 = BuildPixelFormat(5, 6, 5);
inline constexpr TPixelFormatRec PixelFormat888 = BuildPixelFormat(8, 8, 8);

/// The format of a bitmap that names no masks.
constexpr TPixelFormatRec DefaultPixelFormat(int bitCount) {
    return bitCount == 16 ? PixelFormat555 : PixelFormat888;
}

/// The length of the lowest run of set bits.
int CountMaskBits(std::uint32_t mask);

/// Throws `EInvalidPixelFormat` if the fields lie in another order, overlap or leave gaps.
TPixelFormatRec PixelFormatFromMasks(std::uint32_t rMask, std::uint32_t gMask, std::uint32_t bMask);

constexpr TRGBQuad MakeRGBQuad(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {.Blue = b, .Green = g, .Red = r};
}

// Packing and unpacking are for the formats that a bitmap can have.

constexpr std::uint32_t PackPixelRGB(const TPixelFormatRec& format, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (r << format.RShift & format.RMask) | (g << format.GShift & format.GMask) |
           (b >> format.BShift & format.BMask);
}

/// A field's top bits are repeated below it, so that a full field gives 255.
constexpr TRGBQuad UnpackPixelRGB(const TPixelFormatRec& format, std::uint32_t pixel) {
    const auto widen = [](std::uint32_t top, int bits) { return static_cast<std::uint8_t>(top | top >> bits); };
    return MakeRGBQuad(widen((pixel & format.RMask) >> format.RShift, format.RBits),
                       widen((pixel & format.GMask) >> format.GShift, format.GBits),
                       widen((pixel & format.BMask) << format.BShift, format.BBits));
}

constexpr TRGBQuad PaletteEntryToRGBQuad(TPaletteEntry entry) {
    return MakeRGBQuad(entry.Red, entry.Green, entry.Blue);
}

constexpr TPaletteEntry RGBQuadToPaletteEntry(TRGBQuad quad) {
    return {.Red = quad.Red, .Green = quad.Green, .Blue = quad.Blue};
}

TColorTable PaletteEntriesToRGBQuads(const TPaletteEntries& entries);
TPaletteEntries RGBQuadsToPaletteEntries(const TColorTable& quads);
