/*
 * Reads a picture in two steps: `ReadTGAHeader` gives the layout and skips to the rows, then
 * `ReadTGARows` fills a target of that layout.
 */
#include "bitmaps/TGAFormat.h"

namespace {

constexpr std::uint8_t TrueColorType = 2;

// Packed to match the file: otherwise the 16-bit `MapStart` would move from offset 3 to 4.
struct [[gnu::packed]] TTGAHeader {
    std::uint8_t IDLength, HasColorMap, ImageType;
    std::uint16_t MapStart, MapLength;
    std::uint8_t MapDepth;
    std::uint16_t Left, Top, Width, Height;
    std::uint8_t Depth, Descriptor;
};
static_assert(sizeof(TTGAHeader) == 18);

/// A row in the file has no padding.
std::size_t FileRowBytes(const TDIBLayout& layout) {
    return layout.Width * (layout.BitCount / 8);
}

} // namespace

TDIBLayout ReadTGAHeader(TStream& stream) {
    const auto header = stream.ReadValue<TTGAHeader>();
    // `MakeDIBLayout` would accept 1 and 4 bits, but `FileRowBytes` needs whole bytes per pixel.
    if (header.ImageType != TrueColorType || header.Depth == 1 || header.Depth == 4)
        throw EInvalidDIB();
    if (header.Width == 0 || header.Height == 0)
        return {};
    const TDIBLayout layout = MakeDIBLayout(header.Width, header.Height, header.Depth);

    // A true-colour file may carry a colour map that its pixels do not use.
    const int mapBytes = header.HasColorMap ? header.MapLength * ((header.MapDepth + 7) / 8) : 0;
    stream.SetPosition(stream.Position() + header.IDLength + mapBytes);
    if (FileRowBytes(layout) * layout.Height > stream.Remaining())
        throw EReadError();
    return layout;
}

void ReadTGARows(TStream& stream, const TPixelView& target) {
    // Rows are read singly because those in memory may end in padding that the file lacks.
    for (int y = 0; y < target.Height; ++y)
        stream.ReadBuffer(target.ScanLine(y), FileRowBytes(target));
}
