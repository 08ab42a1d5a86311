/*
 * Builds the bytes of small DIB, BMP, TGA and PNG files, and moves pixels between byte vectors and
 * images without their row padding. Header fields go through `Words`, which is little-endian; PNG
 * wants the highest byte first, so its numbers go through `BigEndian`. A PNG wraps its rows with
 * `Stored` and then `PNGChunk`, so no compressor is needed.
 */
#include "bitmaps/Images.h"

namespace {

// Rounds up to whole bytes: 10 pixels of 1 bit give (10 + 7) / 8 = 2.
std::size_t UsedRowBytes(const TDIBLayout& layout) {
    return (layout.Width * layout.BitCount + 7) / 8;
}

// Gives four bytes whatever the value: its lowest 32 bits, highest byte first.
TBytes BigEndian(std::int64_t value) {
    const TBytes bytes = Words(4, {value});
    return {bytes.rbegin(), bytes.rend()};
}

std::uint32_t CRC(const TBytes& bytes) {
    // The CRC-32 of PNG, low bit first; it starts from all ones and is inverted at the end.
    std::uint32_t crc = ~0U;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

/// A deflate stream of one uncompressed block, with its header and checksum.
TBytes Stored(const TBytes& bytes) {
    // Adler-32: reducing after each addition keeps both sums within 16 bits.
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const std::uint8_t byte : bytes) {
        low = (low + byte) % 65521;
        high = (high + low) % 65521;
    }
    // The block's length and its complement are 16 bits wide, so `bytes` may hold at most 65535.
    return TBytes{0x78, 0x01, 1} + Words(2, {std::ssize(bytes), ~std::ssize(bytes)}) + bytes +
           BigEndian(high << 16 | low);
}

} // namespace

TBytes Words(int size, std::initializer_list<std::int64_t> values) {
    TBytes bytes;
    for (const std::int64_t value : values)
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> 8 * i));
    return bytes;
}

TImage::TImage(int width, int height, int bitCount, const TBytes& rows)
    : TImage(MakeDIBLayout(width, height, bitCount, DefaultPixelFormat(bitCount))) {
    SetRows(*this, rows);
}

TBytes RowsOf(const TPixelView& pixels) {
    TBytes rows;
    for (int y = 0; y < pixels.Height; ++y)
        rows.insert(rows.end(), pixels.Row(y), pixels.Row(y) + UsedRowBytes(pixels));
    return rows;
}

// Pixels beyond the end of `rows` keep their values.
void SetRows(const TPixelView& pixels, const TBytes& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        pixels.Row(i / UsedRowBytes(pixels))[i % UsedRowBytes(pixels)] = rows[i];
}

TBytes Greys(const TBytes& levels) {
    TBytes pixels;
    for (const std::uint8_t level : levels)
        pixels.insert(pixels.end(), 3, level);
    return pixels;
}

TBytes InfoHeader(int width, int height, int bitCount, std::uint32_t compression, std::uint32_t imageSize,
                  std::uint32_t colorsUsed) {
    return Words(4, {40, width, height}) + Words(2, {1, bitCount}) +
           Words(4, {compression, imageSize, 0, 0, colorsUsed, 0});
}

TBytes BMPFile(const TBytes& packedDIB) {
    return TBytes{'B', 'M'} + Words(4, {0, 0, 0}) + packedDIB;
}

TBytes TGAHeader(int width, int height, int depth, int type, int idLength) {
    return Words(1, {idLength, 0, type}) + TBytes(9) + Words(2, {width, height}) + Words(1, {depth, 0});
}

TBytes PNGChunk(const std::string& tag, const TBytes& content) {
    const TBytes tagged = TBytes(tag.begin(), tag.end()) + content;
    // The length counts the content alone, but the checksum covers the tag too.
    return BigEndian(std::ssize(content)) + tagged + BigEndian(CRC(tagged));
}

TBytes PNGFile(int width, int depth, int colorType, const std::vector<TBytes>& rows, const TBytes& chunks) {
    // The 0 in front of each row says that the row is not filtered.
    TBytes unfiltered;
    for (const TBytes& row : rows)
        unfiltered = unfiltered + TBytes{0} + row;
    return TBytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'} +
           PNGChunk("IHDR", BigEndian(width) + BigEndian(std::ssize(rows)) + Words(1, {depth, colorType, 0, 0, 0})) +
           chunks + PNGChunk("IDAT", Stored(unfiltered)) + PNGChunk("IEND", {});
}
