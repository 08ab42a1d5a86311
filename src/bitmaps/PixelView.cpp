/*
 * Checks a bitmap's depth, format and sides, and works out its row size.
 */
#include "bitmaps/PixelView.h"

#include <limits>

namespace {

void CheckPixelFormat(int bitCount, const TPixelFormatRec& format) {
    if (bitCount == 16 ? format != PixelFormat555 && format != PixelFormat565 : format != PixelFormat888)
        throw EInvalidPixelFormat();
}

} // namespace

void CheckBitCount(int bitCount) {
    switch (bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32: return;
    default: throw EInvalidGraphicOperation("Bitcount in invalid (" + std::to_string(bitCount) + ")");
    }
}

TDIBLayout MakeDIBLayout(int width, int height, int bitCount, const TPixelFormatRec& format) {
    CheckBitCount(bitCount);
    CheckPixelFormat(bitCount, format);
    if (width < 0 || height < 0)
        throw EInvalidDIB();
    if (width == 0 || height == 0)
        return {};
    // Rounds up to whole 32-bit words: 5 pixels of 24 bits make 120 bits, thus 4 words or 16
    // bytes.
    const std::int64_t rowBytes = (std::int64_t{width} * bitCount + 31) / 32 * 4;
    // Dividing the limit avoids a product that could overflow. The height cannot be 0 here.
    if (rowBytes > std::numeric_limits<int>::max() / height)
        throw EInvalidDIB();
    return {width, height, bitCount, static_cast<int>(rowBytes), format};
}
