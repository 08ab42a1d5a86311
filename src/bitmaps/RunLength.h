#pragma once

// The two run-length formats of BMP files. Any data is safe: pixels that fall outside the target are dropped, and
// data that breaks off ends the picture. Pixels that the data skips keep their value.

#include "bitmaps/PixelView.h"

#include <span>

/// The target has 8 bits per pixel.
void DecodeRLE8(std::span<const std::uint8_t> data, const TPixelView& target);

/// The target has 4 bits per pixel.
void DecodeRLE4(std::span<const std::uint8_t> data, const TPixelView& target);
