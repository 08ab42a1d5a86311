#pragma once

// TGA files of the uncompressed true-colour type.

#include "bitmaps/PixelView.h"
#include "runtime/Streams.h"

/// Leaves the stream at the rows. Throws `EInvalidDIB` for another type or fewer than 8 bits, what `MakeDIBLayout`
/// throws (so for 15 and 16 bits), and `EReadError` if the stream is too short for the whole picture.
TDIBLayout ReadTGAHeader(TStream& stream);

/// The first row is the bottom one, whichever origin the header names. Alpha is taken as stored.
void ReadTGARows(TStream& stream, const TPixelView& target);
