#pragma once

#include "runtime/Geometry.h"

/// A colour with its darker and lighter bevel partners.
struct TShade {
    TColor Color = 0;
    TColor Dark = 0;
    TColor Light = 0;
    float Factor = 0; ///< How far the partners lie from the colour, unrounded.
};

struct TBevelColors {
    TColor Dark = 0;
    TColor Light = 0;
};

/// Hue, lightness and saturation. The last two are 0..1; the hue is about -1/6..5/6, with red at 0.
struct THLS {
    float H = 0;
    float L = 0;
    float S = 0;
};

/// Turns a colour into a DIB pixel value, and back. Clears the top byte.
constexpr TColor SwapRedBlue(TColor color) {
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

/// `weight` is the share of `a`, 0..256. Clears the top byte.
constexpr TColor BlendColors(TColor a, TColor b, int weight) {
    const auto blend = [=](TColor channels) {
        return ((a & channels) * weight + (b & channels) * (256 - weight)) >> 8 & channels;
    };
    return blend(0xFF00FF) | blend(0x00FF00);
}

/// Adds `amount` to each channel, which stops at 0 and 255. Keeps the top byte.
TColor ShiftColor(TColor color, int amount);

/// The darker the colour, the less it moves: white by nearly `amount`, black not at all.
TColor ShiftColorByLuminance(TColor color, int amount);

/// The partners lie `amount`, scaled by the colour's luminance, below and above it.
TShade MakeBevelColors(TColor color, int amount);
TBevelColors MakeBevelColorsEx(TColor color, int darkAmount, int lightAmount);

void InitShade(TShade& shade, TColor color, int amount);

/// A colour on the shade's scale, where -1 is `Dark`, 0 `Color` and 1 `Light`.
TColor ShadeColor(const TShade& shade, float position);

THLS RGBToHLS(TColor color);
TColor HLSToRGB(float h, float l, float s);

/// The lightness of `base` with the hue and saturation of `tint`.
TColor ColorizeColor(TColor base, TColor tint);
