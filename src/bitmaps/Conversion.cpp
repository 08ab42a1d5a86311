/*
 * Copies pixels one at a time between bitmaps of different depths, either index for index or by
 * way of a TRGBQuad. The copying loops run over the source's size and do not clip, so the target
 * must be at least as large.
 */
#include "bitmaps/Conversion.h"

#include <cstring>

namespace {

std::uint8_t FixedChannel(int index, int shift, int bits) {
    const int top = (1 << bits) - 1;
    // Stretches the field to 0..255: with 3 bits, 5 becomes 5 * 255 / 7 = 182, and 7 becomes 255.
    return (index >> shift & top) * 255 / top;
}

TRGBQuad ReadColor(const TPixelView& bitmap, const TColorTable& colors, int x, int y) {
    if (bitmap.PaletteCount() > 0)
        return colors[ReadIndex(bitmap.Row(y), bitmap.BitCount, x)];
    const int size = bitmap.BitCount / 8;
    // Starts at 0 because fewer than four bytes may be copied in: a 24-bit pixel leaves the top
    // byte untouched.
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, bitmap.Row(y) + x * size, size);
    return UnpackPixelRGB(bitmap.PixelFormat, pixel);
}

void WriteColor(const TPixelView& bitmap, int x, int y, TRGBQuad color) {
    const int size = bitmap.BitCount / 8;
    const std::uint32_t pixel = PackPixelRGB(bitmap.PixelFormat, color.Red, color.Green, color.Blue);
    std::memcpy(bitmap.Row(y) + x * size, &pixel, size);
}

} // namespace

TColorTable MakeFixedPalette(int rBits, int gBits, int bBits) {
    TColorTable table;
    for (int i = 0; i < MaxPaletteCount; ++i)
        table[i] = MakeRGBQuad(FixedChannel(i, gBits + bBits - 1, rBits), FixedChannel(i, bBits - 1, gBits),
                               FixedChannel(i, 0, bBits));
    return table;
}

// Indexes are copied as they are, so the target needs the same colour table and enough bits for
// the largest index in use.
void CopyIndexedPixels(const TPixelView& source, const TPixelView& target) {
    for (int y = 0; y < source.Height; ++y)
        for (int x = 0; x < source.Width; ++x)
            WriteIndex(target.Row(y), target.BitCount, x, ReadIndex(source.Row(y), source.BitCount, x));
}

void CopyToDirectPixels(const TPixelView& source, const TColorTable& sourceColors, const TPixelView& target) {
    for (int y = 0; y < source.Height; ++y)
        for (int x = 0; x < source.Width; ++x)
            WriteColor(target, x, y, ReadColor(source, sourceColors, x, y));
}
