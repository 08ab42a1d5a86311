/*
 * Blends and copies pixels onto 24-bit bitmaps. The functions for rectangles return without
 * drawing if a depth does not fit, clip one block against each bitmap involved, and hand the
 * remaining rows to a row function. The row functions test neither pointers nor counts, so that is
 * up to their callers.
 */
#include "bitmaps/Blending.h"

#include "bitmaps/Transfer.h"

#include <cstring>

namespace {

constexpr int NoDifference = 255;

/// Calls `drawRow(source, dest, count)` for each row that both bitmaps have.
template <class DrawRow>
void DrawOn24(const TPixelView& source, const TRect& sourceRect, const TPixelView& dest, TPoint destPoint,
              DrawRow drawRow) {
    // Both bitmaps clip the same block, so source and target pixels stay paired even where only
    // one of them is cut.
    TTransfer block(sourceRect);
    if (dest.BitCount != 24 || !block.ClipTo(source, sourceRect.TopLeft()) || !block.ClipTo(dest, destPoint))
        return;
    for (int y = 0; y < block.Height(); ++y)
        drawRow(block.Row(source, sourceRect.TopLeft(), y), block.Row(dest, destPoint, y), block.Width());
}

} // namespace

TBlendTable BuildBlendTable(int alpha) {
    TBlendTable table;
    for (int difference = 0; difference <= NoDifference; ++difference) {
        // Rounds toward zero on both sides: at alpha 128 a difference of 5 gives 2, and -5 gives
        // -2. At 256 the whole difference comes back, so b turns into a.
        const int step = static_cast<int>(static_cast<std::uint32_t>(alpha) * difference >> 8);
        table[NoDifference + difference] = step;
        table[NoDifference - difference] = -step;
    }
    return table;
}

void BlendRow24(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* dest, int count, const TBlendTable& table) {
    // Points at the entry for difference 0, so that negative differences down to -255 are valid
    // indexes.
    const int* steps = table.data() + NoDifference;
    for (int i = 0; i < 3 * count; ++i)
        dest[i] = b[i] + steps[a[i] - b[i]];
}

void AlphaRow32On24(const std::uint8_t* source, std::uint8_t* dest, int count) {
    for (int x = 0; x < count; ++x, source += 4, dest += 3) {
        // The source colours must already be multiplied by their alpha, or the sum can pass 255
        // and wrap. With alpha 128, source 100 and target 200 the result is 100 + 100 = 200; alpha
        // 255 leaves nothing of the target.
        const int transparency = 256 - source[3];
        for (int channel = 0; channel < 3; ++channel)
            dest[channel] = (dest[channel] * transparency >> 8) + source[channel];
    }
}

void PaletteRow8On24(const std::uint8_t* source, std::uint8_t* dest, int count, const TColorTable& palette,
                     int transparentIndex) {
    // A transparentIndex of -1 masks to 255, so no value switches transparency off.
    for (int x = 0; x < count; ++x, dest += 3)
        if (source[x] != (transparentIndex & 0xFF))
            std::memcpy(dest, &palette[source[x]], 3);
}

void BlendDIB24(const TPixelView& a, const TRect& rectA, const TPixelView& b, TPoint pointB, const TPixelView& dest,
                TPoint pointDest, int alpha) {
    if (a.BitCount != 24 || b.BitCount != 24 || dest.BitCount != 24)
        return;
    TTransfer block(rectA);
    if (!block.ClipTo(a, rectA.TopLeft()) || !block.ClipTo(b, pointB) || !block.ClipTo(dest, pointDest))
        return;
    const TBlendTable table = BuildBlendTable(alpha);
    for (int y = 0; y < block.Height(); ++y)
        BlendRow24(block.Row(a, rectA.TopLeft(), y), block.Row(b, pointB, y), block.Row(dest, pointDest, y),
                   block.Width(), table);
}

void AlphaDraw32On24(const TPixelView& source, const TRect& sourceRect, const TPixelView& dest, TPoint destPoint) {
    if (source.BitCount == 32)
        DrawOn24(source, sourceRect, dest, destPoint, AlphaRow32On24);
}

void PaletteDraw8On24(const TPixelView& source, const TRect& sourceRect, const TPixelView& dest, TPoint destPoint,
                      const TColorTable& palette, int transparentIndex) {
    if (source.BitCount != 8)
        return;
    DrawOn24(source, sourceRect, dest, destPoint, [&](const std::uint8_t* from, std::uint8_t* to, int count) {
        PaletteRow8On24(from, to, count, palette, transparentIndex);
    });
}
