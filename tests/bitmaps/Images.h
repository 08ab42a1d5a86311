#pragma once

// Tiny images, as pixels and as the bytes of their files.

#include "bitmaps/BMPFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TBytes = std::vector<std::uint8_t>;

inline TBytes operator+(TBytes a, const TBytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// The values in little-endian order, `size` bytes each.
TBytes Words(int size, std::initializer_list<std::int64_t> values);

/// Pixels of their own, in a block of exactly their size, so that the sanitizers see any overrun.
struct TImage : TPixelView {
    /// `rows` runs from the top and has no padding; what it leaves out is 0.
    TImage(int width, int height, int bitCount, const TBytes& rows = {});
    explicit TImage(const TDIBLayout& layout) : TPixelView{layout}, Memory(layout.Size()) { Bits = Memory.data(); }
    TImage(TImage&&) = default;

    TBytes Memory;
};

/// The rows from the top, without their padding.
TBytes RowsOf(const TPixelView& pixels);
void SetRows(const TPixelView& pixels, const TBytes& rows);

/// 24-bit pixels whose channels are all equal.
TBytes Greys(const TBytes& levels);

/// The 40-byte header of a packed DIB.
TBytes InfoHeader(int width, int height, int bitCount, std::uint32_t compression = dcNone, std::uint32_t imageSize = 0,
                  std::uint32_t colorsUsed = 0);
TBytes BMPFile(const TBytes& packedDIB);
TBytes TGAHeader(int width, int height, int depth, int type = 2, int idLength = 0);
/// One row for each element of `rows`. `chunks` come between the header and the pixels.
TBytes PNGFile(int width, int depth, int colorType, const std::vector<TBytes>& rows, const TBytes& chunks = {});
TBytes PNGChunk(const std::string& tag, const TBytes& content);

/// The text of the exception that the action throws, or nothing.
template <class Action>
std::string MessageOf(Action action) {
    try {
        action();
    } catch (const EException& error) {
        return error.what();
    }
    return "";
}

inline const std::string BadDIB = "DIB is invalid";
inline const std::string BadFormat = "PixelFormat in invalid";
inline const std::string ShortRead = "Stream read error";
