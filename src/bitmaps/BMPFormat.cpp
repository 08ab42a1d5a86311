/*
 * Reads the parts of a BMP in the order they are stored, and writes its file header. For a file
 * the calls are ReadBMPFileHeader, ReadDIBHeader and ReadDIBRows, linked by the stream's position.
 * The 12-byte header is widened to a TInfoHeader, so that the later steps know only one form.
 * ReadDIBHeader settles the sizes before any pixels are read.
 */
#include "bitmaps/BMPFormat.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::uint16_t Signature = 0x4D42; // "BM"
constexpr std::size_t FileHeaderSize = 14;

/// Run-length data is unpacked when the bitmap is first drawn, where a failure could only show a message. So data
/// whose rows would take more than this is refused when it is read.
constexpr int MaxUnpackedSize = 256 << 20;

// The two headers, without the size field that tells them apart.

struct TCoreHeader {
    std::uint16_t Width, Height, Planes, BitCount;
};

struct TInfoHeader {
    std::int32_t Width = 0, Height = 0;
    std::uint16_t Planes = 1, BitCount = 0;
    TDIBCompression Compression = dcNone;
    std::uint32_t ImageSize = 0;
    std::int32_t XResolution = 0, YResolution = 0;
    std::uint32_t ColorsUsed = 0, ColorsImportant = 0;
};

constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;
static_assert(sizeof(TCoreHeader) + 4 == CoreHeaderSize && sizeof(TInfoHeader) + 4 == InfoHeaderSize);

TInfoHeader ReadInfoHeader(TStream& stream, std::uint32_t headerSize) {
    if (headerSize == InfoHeaderSize)
        return stream.ReadValue<TInfoHeader>();
    if (headerSize != CoreHeaderSize)
        throw EInvalidDIB();
    const auto core = stream.ReadValue<TCoreHeader>();
    return {.Width = core.Width, .Height = core.Height, .BitCount = core.BitCount};
}

TPixelFormatRec ReadPixelFormat(TStream& stream, const TInfoHeader& info) {
    if (info.Compression != dcBitFields)
        return DefaultPixelFormat(info.BitCount);
    // The masks lie between the header and the colour table, so they must be taken before
    // ReadColorTable runs.
    const auto masks = stream.ReadValue<std::array<std::uint32_t, 3>>();
    return PixelFormatFromMasks(masks[0], masks[1], masks[2]);
}

TColorTable ReadColorTable(TStream& stream, const TInfoHeader& info, std::size_t entrySize) {
    // Up to 8 bits, a count of 0 means a full table, such as 16 entries at 4 bits. At higher
    // depths it means none, but entries that are announced are still read, to get past them to the
    // pixels.
    std::uint32_t count = std::min<std::uint32_t>(info.ColorsUsed, MaxPaletteCount);
    if (count == 0 && info.BitCount <= 8)
        count = 1U << info.BitCount;
    TColorTable table;
    for (TRGBQuad& entry : std::span(table).first(count))
        stream.ReadBuffer(&entry, entrySize);
    return table;
}

bool CompressionFitsDepth(const TInfoHeader& info) {
    switch (info.Compression) {
    case dcNone: return true;
    case dcRLE8: return info.BitCount == 8;
    case dcRLE4: return info.BitCount == 4;
    case dcBitFields: return info.BitCount == 16 || info.BitCount == 32;
    }
    // Reached by compression numbers outside the enum, which a file can hold.
    return false;
}

} // namespace

void ReadBMPFileHeader(TStream& stream) {
    // A file of just these 14 bytes is refused here, since ReadDIBHeader would take the empty rest
    // for an empty picture.
    if (stream.Remaining() <= FileHeaderSize || stream.ReadValue<std::uint16_t>() != Signature)
        throw EInvalidDIB();
    stream.SetPosition(stream.Position() + FileHeaderSize - sizeof Signature);
}

void WriteBMPFileHeader(TStream& stream, std::size_t infoSize, std::size_t dataSize) {
    // With a 40-byte header and 256 four-byte colours, infoSize is 1064 and the pixels start at
    // 1078.
    const std::size_t dataOffset = FileHeaderSize + infoSize;
    stream.WriteValue(Signature);
    stream.WriteValue(static_cast<std::uint32_t>(dataOffset + dataSize));
    stream.WriteValue(std::uint32_t{0});
    stream.WriteValue(static_cast<std::uint32_t>(dataOffset));
}

TDIBHeader ReadDIBHeader(TStream& stream) {
    if (stream.Remaining() == 0)
        return {};
    if (stream.Remaining() < sizeof(std::uint32_t))
        throw EInvalidDIB();
    const auto headerSize = stream.ReadValue<std::uint32_t>();
    const TInfoHeader info = ReadInfoHeader(stream, headerSize);
    CheckBitCount(info.BitCount);
    // The lowest 32-bit height has no positive counterpart, so std::abs below would overflow.
    if (!CompressionFitsDepth(info) || info.Height == std::numeric_limits<std::int32_t>::min())
        throw EInvalidDIB();

    TDIBHeader header;
    header.Layout = MakeDIBLayout(info.Width, std::abs(info.Height), info.BitCount, ReadPixelFormat(stream, info));
    header.ColorTable = ReadColorTable(stream, info, headerSize == CoreHeaderSize ? 3 : sizeof(TRGBQuad));
    // An empty picture counts as uncompressed, so that its DataSize becomes 0 whatever ImageSize
    // says.
    header.Compression = header.Layout.Size() > 0 ? info.Compression : dcNone;
    header.TopDown = info.Height < 0;
    // The size of run-length data does not follow from the layout, so the header's own figure is
    // used and then checked against the stream.
    header.DataSize = header.IsCompressed() ? info.ImageSize : header.Layout.Size();
    if (header.IsCompressed() && header.Layout.Size() > MaxUnpackedSize)
        throw EInvalidDIB();
    if (header.DataSize > stream.Remaining())
        throw EReadError();
    return header;
}

void ReadDIBRows(TStream& stream, const TDIBHeader& header, const TPixelView& target) {
    // Rows arrive in the file's order, which starts with the picture's bottom row unless the
    // header is top-down.
    for (int y = 0; y < target.Height; ++y)
        stream.ReadBuffer(header.TopDown ? target.Row(y) : target.ScanLine(y), target.RowBytes);
}
