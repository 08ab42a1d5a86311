#pragma once

// The BMP file: a file header, then a packed DIB (header, masks, colour table, pixel data).

#include "bitmaps/PixelView.h"
#include "runtime/Streams.h"

/// Numbered as in the header.
enum TDIBCompression : std::uint32_t { dcNone, dcRLE8, dcRLE4, dcBitFields };

/// What a packed DIB says before its pixel data.
struct TDIBHeader {
    TDIBLayout Layout;
    TColorTable ColorTable;
    TDIBCompression Compression = dcNone;
    bool TopDown = false;
    std::size_t DataSize = 0; ///< The bytes of pixel data that follow. The stream has them.

    bool IsCompressed() const { return Compression == dcRLE8 || Compression == dcRLE4; }
};

/// Leaves the stream at the packed DIB, or throws `EInvalidDIB`. The size and offset fields are not consulted.
void ReadBMPFileHeader(TStream& stream);
/// `infoSize` counts all of the packed DIB that comes before the pixel data.
void WriteBMPFileHeader(TStream& stream, std::size_t infoSize, std::size_t dataSize);

/// Takes the 12-byte and the 40-byte header, and leaves the stream at the pixel data. An empty stream gives the empty
/// layout. Throws what `MakeDIBLayout` throws, `EInvalidDIB` for run-length data whose rows would take more than
/// 256 MB, and `EReadError` if the stream is too short for the whole picture. A depth that no bitmap has is named
/// before the compression is looked at.
TDIBHeader ReadDIBHeader(TStream& stream);

/// Reads uncompressed pixel data into pixels of the header's layout.
void ReadDIBRows(TStream& stream, const TDIBHeader& header, const TPixelView& target);
