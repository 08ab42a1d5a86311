/*
 * Shifts colours lighter or darker and converts them to and from hue, lightness and saturation.
 * Shifts go through `ShiftColor`, which looks up saturated sums in a table built at compile time;
 * the bevel functions first scale the amount by the colour's luminance. The conversions work on
 * channel levels of 0..1 and round intermediate results to single precision at fixed points, so
 * moving a rounding step can change the resulting colour. Red is the lowest byte of a colour.
 */
#include "support/ColorTools.h"

#include "runtime/Rounding.h"
#include "support/AllTools.h"

#include <array>

namespace {

constexpr int MaxChannel = 255;

/// The luminance sum of a channel value of 256.
constexpr int LuminanceScale = 1 << 24;

/// A little more than 1/6. The controls' tints are made with it.
constexpr long double HuePerSector = 42.6L / 255;

// Holds the clamped value of every sum from -255 to 510, at index sum + 255.
constexpr auto BuildClampTable() {
    std::array<std::uint8_t, 3 * MaxChannel + 1> table{};
    for (int sum = -MaxChannel; sum <= 2 * MaxChannel; ++sum)
        table[sum + MaxChannel] = static_cast<std::uint8_t>(EnsureRange(sum, 0, MaxChannel));
    return table;
}

constexpr auto ClampTable = BuildClampTable();

constexpr std::uint8_t Red(TColor color) {
    return color & 0xFF;
}

constexpr std::uint8_t Green(TColor color) {
    return Red(color >> 8);
}

constexpr std::uint8_t Blue(TColor color) {
    return Red(color >> 16);
}

constexpr TColor MakeColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return red | green << 8 | blue << 16;
}

// The weights add up to 65536, so white gives 255 * 65536 = 16711680, just short of
// `LuminanceScale`.
constexpr int LuminanceSum(TColor color) {
    return Red(color) * 19595 + Green(color) * 38470 + Blue(color) * 7471;
}

/// Exact: the product needs at most 56 bits.
long double ScaleByLuminance(TColor color, int amount) {
    return static_cast<long double>(std::int64_t{LuminanceSum(color)} * amount) / LuminanceScale;
}

float ChannelToLevel(std::uint8_t channel) {
    return RoundToSingle(channel * (1.0f / MaxChannel));
}

std::uint8_t LevelToChannel(long double level) {
    return static_cast<std::uint8_t>(RoundToInt(level * MaxChannel));
}

/// Round the hue circle a channel rises from `low` to `high`, stays, falls and stays.
float LevelAtHue(float hue, long double low, long double high) {
    // One turn is added or removed at most, which is enough for a hue moved by a third.
    const long double h = RoundToSingle(hue < 0 ? hue + 1 : hue > 1 ? hue - 1 : hue);
    if (6 * h < 1)
        return RoundToSingle(low + (high - low) * 6 * h);
    if (2 * h < 1)
        return RoundToSingle(high);
    // The fall from 1/2 to 2/3 mirrors the rise: at 7/12 the factor is 1/12 * 6 = 0.5, halfway
    // between `high` and `low`.
    if (3 * h < 2)
        return RoundToSingle(low + (high - low) * (2.0L / 3 - h) * 6);
    return RoundToSingle(low);
}

} // namespace

TColor ShiftColor(TColor color, int amount) {
    // Points at the entry for a channel of 0, so a channel value serves as the index. Limiting the
    // amount keeps the index within 0..765 and changes no result, as 255 already saturates every
    // channel. Channel 200 shifted by 100 reads the entry for 300, which is 255.
    const std::uint8_t* shifted = ClampTable.data() + MaxChannel + EnsureRange(amount, -MaxChannel, MaxChannel);
    return (color & 0xFF000000) | MakeColor(shifted[Red(color)], shifted[Green(color)], shifted[Blue(color)]);
}

TColor ShiftColorByLuminance(TColor color, int amount) {
    // Truncates where `MakeBevelColors` rounds: white with an amount of 10 moves by 9 here, but by
    // 10 there.
    return ShiftColor(color, MulDivTrunc(LuminanceSum(color), amount, LuminanceScale));
}

TShade MakeBevelColors(TColor color, int amount) {
    const float factor = RoundToSingle(ScaleByLuminance(color, amount));
    // Rounds the same single that is kept as `Factor`, so `ShadeColor` at 1 and -1 meets `Light`
    // and `Dark` exactly.
    const int shift = RoundToInt(factor);
    return {.Color = color, .Dark = ShiftColor(color, -shift), .Light = ShiftColor(color, shift), .Factor = factor};
}

TBevelColors MakeBevelColorsEx(TColor color, int darkAmount, int lightAmount) {
    return {.Dark = ShiftColor(color, -RoundToInt(ScaleByLuminance(color, darkAmount))),
            .Light = ShiftColor(color, RoundToInt(ScaleByLuminance(color, lightAmount)))};
}

void InitShade(TShade& shade, TColor color, int amount) {
    shade = MakeBevelColors(color, amount);
}

TColor ShadeColor(const TShade& shade, float position) {
    return ShiftColor(shade.Color, RoundToInt(static_cast<long double>(shade.Factor) * position));
}

THLS RGBToHLS(TColor color) {
    const float r = ChannelToLevel(Red(color));
    const float g = ChannelToLevel(Green(color));
    const float b = ChannelToLevel(Blue(color));
    const long double low = MinOf3(r, g, b);
    const long double high = MaxOf3(r, g, b);
    const float lightness = RoundToSingle((high + low) / 2);
    const long double span = RoundToSingle(high - low);
    // A grey has no hue, and the divisions below need a span above zero.
    if (span == 0)
        return {.L = lightness};

    // The highest channel picks the centre 0, 2 or 4, and the other two move it by at most 1. Pure
    // green gives 2; magenta ties, red wins, and the result is -1, hence negative hues.
    const float sector = RoundToSingle(r == high   ? (g - b) / span
                                       : g == high ? 2 + (b - r) / span
                                                   : 4 + (r - g) / span);
    return {.H = RoundToSingle(sector * HuePerSector),
            .L = lightness,
            .S = RoundToSingle(span / (lightness < 0.5f ? high + low : 2 - high - low))};
}

TColor HLSToRGB(float h, float l, float s) {
    const long double lightness = l;
    // Inverts the saturation formula: lightness 0.25 and saturation 0.5 give 0.375 here and 0.125
    // for `low`.
    const float high = RoundToSingle(l <= 0.5f ? lightness * (1.0L + s) : lightness + s - lightness * s);
    const float low = RoundToSingle(2 * lightness - high);
    const auto channel = [=](long double hue) { return LevelToChannel(LevelAtHue(RoundToSingle(hue), low, high)); };
    // Red reads the hue circle a third of a turn ahead and blue a third behind, so one curve
    // serves all three channels.
    return MakeColor(channel(h + 1.0L / 3), channel(h), channel(h - 1.0L / 3));
}

TColor ColorizeColor(TColor base, TColor tint) {
    const THLS tone = RGBToHLS(tint);
    return HLSToRGB(tone.H, RGBToHLS(base).L, tone.S);
}
