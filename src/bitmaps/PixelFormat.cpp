/*
 * Derives a pixel format from three channel masks, and converts whole colour tables entry by entry
 * between the two layouts.
 */
#include "bitmaps/PixelFormat.h"

#include <algorithm>
#include <bit>

int CountMaskBits(std::uint32_t mask) {
    return mask == 0 ? 0 : std::countr_one(mask >> std::countr_zero(mask));
}

TPixelFormatRec PixelFormatFromMasks(std::uint32_t rMask, std::uint32_t gMask, std::uint32_t bMask) {
    const int rBits = CountMaskBits(rMask);
    const int gBits = CountMaskBits(gMask);
    const int bBits = CountMaskBits(bMask);
    if (rBits + gBits + bBits > 32)
        throw EInvalidPixelFormat();
    // Just the widths come from the masks. Comparing the rebuilt masks then settles the positions:
    // F800, 07E0 and 001F give 5, 6 and 5 bits and match, while red and blue exchanged would not.
    const TPixelFormatRec format = BuildPixelFormat(rBits, gBits, bBits);
    if (format.RMask != rMask || format.GMask != gMask || format.BMask != bMask)
        throw EInvalidPixelFormat();
    return format;
}

TColorTable PaletteEntriesToRGBQuads(const TPaletteEntries& entries) {
    TColorTable quads;
    std::ranges::transform(entries, quads.begin(), PaletteEntryToRGBQuad);
    return quads;
}

TPaletteEntries RGBQuadsToPaletteEntries(const TColorTable& quads) {
    TPaletteEntries entries;
    std::ranges::transform(quads, entries.begin(), RGBQuadToPaletteEntry);
    return entries;
}
