#include "bitmaps/PixelView.h"

#include <limits>

namespace {

void CheckDepth(int bitCount, const TPixelFormatRec& format) {
    switch (bitCount) {
    case 1:
    case 4:
    case 8:
    case 24:
    case 32:
        if (format != PixelFormat888)
            throw EInvalidPixelFormat();
        break;
    case 16:
        if (format != PixelFormat555 && format != PixelFormat565)
            throw EInvalidPixelFormat();
        break;
    default: throw EInvalidGraphicOperation("Bitcount in invalid (" + std::to_string(bitCount) + ")");
    }
}

} // namespace

TDIBLayout MakeDIBLayout(int width, int height, int bitCount, const TPixelFormatRec& format) {
    CheckDepth(bitCount, format);
    if (width < 0 || height < 0)
        throw EInvalidDIB();
    if (width == 0 || height == 0)
        return {};
    const std::int64_t rowBytes = (std::int64_t{width} * bitCount + 31) / 32 * 4;
    if (rowBytes > std::numeric_limits<int>::max() / height)
        throw EInvalidDIB();
    return {width, height, bitCount, static_cast<int>(rowBytes), format};
}
