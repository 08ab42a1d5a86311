#pragma once

// Anti-aliased lines in 24-bit pixels. Coordinates and weights are fixed-point numbers with 12 bits of fraction.

#include "bitmaps/PixelView.h"

inline constexpr int SubpixelBits = 12;
/// One pixel, and the weight with which a colour replaces what was there.
inline constexpr int Subpixels = 1 << SubpixelBits;

inline void BlendPixel24(std::uint8_t* pixel, TDIBColor color, int weight) {
    const auto blend = [=](std::uint8_t& channel, std::uint8_t ink) {
        channel += (ink - channel) * weight >> SubpixelBits;
    };
    blend(pixel[0], color);
    blend(pixel[1], color >> 8);
    blend(pixel[2], color >> 16);
}

/// Where and in which colour to draw. The bitmap has 24 bits per pixel and contains the clip rectangle.
struct TLinePen {
    const TPixelView& Bitmap;
    TRect Clip;
    TDIBColor Color = 0;
};

// A line that runs leftward (or, if steep, upward) lies one pixel further right (down) than its reverse.

void ThinLine(const TLinePen& pen, TPoint from, TPoint to);
/// About two pixels wide, in a band of three.
void ThickLine(const TLinePen& pen, TPoint from, TPoint to);

/// Takes coordinates in pixels and any clip rectangle; thick if `width` is 2. It draws nothing on other depths, or if
/// a coordinate is not a number or lies 2^19 pixels away.
void DrawLine24(const TPixelView& bitmap, const TRect& clip, int width, TDIBColor color, float x1, float y1, float x2,
                float y2);
