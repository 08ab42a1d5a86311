#pragma once

// The pixel loops behind DIBmp_GFX.h, free of GDI. Those for whole rectangles clip and test the depths.

#include "bitmaps/PixelView.h"

/// The weighted difference of two bytes, for every difference from -255 to 255.
using TBlendTable = std::array<int, 511>;

/// `alpha` is the weight, 0..256.
TBlendTable BuildBlendTable(int alpha);

/// Moves each byte of `b` toward that of `a`. `dest` may be either of them.
void BlendRow24(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* dest, int count, const TBlendTable& table);
void AlphaRow32On24(const std::uint8_t* source, std::uint8_t* dest, int count);
/// Only the low byte of `transparentIndex` counts.
void PaletteRow8On24(const std::uint8_t* source, std::uint8_t* dest, int count, const TColorTable& palette,
                     int transparentIndex);

void BlendDIB24(const TPixelView& a, const TRect& rectA, const TPixelView& b, TPoint pointB, const TPixelView& dest,
                TPoint pointDest, int alpha);
void AlphaDraw32On24(const TPixelView& source, const TRect& sourceRect, const TPixelView& dest, TPoint destPoint);
void PaletteDraw8On24(const TPixelView& source, const TRect& sourceRect, const TPixelView& dest, TPoint destPoint,
                      const TColorTable& palette, int transparentIndex);
