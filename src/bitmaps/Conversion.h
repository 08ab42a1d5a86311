#pragma once

// Copying a picture between depths. Source and target have the same width and height.

#include "bitmaps/PixelView.h"

/// A table that spreads the index's bits over red, green and blue. Each field shares a bit with the next, so the
/// upper half of the table repeats the lower.
TColorTable MakeFixedPalette(int rBits, int gBits, int bBits);

/// Both are indexed, and the target has at least as many bits.
void CopyIndexedPixels(const TPixelView& source, const TPixelView& target);

/// The target has 16 bits or more. Alpha is dropped.
void CopyToDirectPixels(const TPixelView& source, const TColorTable& sourceColors, const TPixelView& target);
