#pragma once

#include "bitmaps/DIBSharedImage.h"
#include "bitmaps/DIBmp.h"
#include "bitmaps/Images.h"

inline TBytes RowsOf(const TDIB& bitmap) {
    GdiFlush();
    return RowsOf(bitmap.Pixels());
}

inline void Load(TDIB& bitmap, const TBytes& packedDIB) {
    TMemoryStream stream(packedDIB);
    bitmap.ReadData(stream);
}

/// Gives the bitmap 24-bit greys, in the kind of store that it has.
inline void SetGreys(TDIB& bitmap, int width, int height, const TBytes& levels) {
    bitmap.SetImageSize(width, height, 24);
    SetRows(bitmap.Pixels(), Greys(levels));
}

/// 2 x 2 pixels of run-length data: the greys 20 20 above 10 10.
inline const TBytes CompressedDIB =
    InfoHeader(2, 2, 8, dcRLE8, 8, 2) + TBytes{10, 10, 10, 0, 20, 20, 20, 0} + TBytes{2, 0, 0, 0, 2, 1, 0, 1};
