#include "bitmaps/Lines.h"

#include "runtime/Rounding.h"
#include "support/AllTools.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace {

/// Two coordinates of 32 bits can lie further apart than 32 bits can say.
using TFixed = std::int64_t;

int PixelOf(TFixed value) {
    return static_cast<int>(value >> SubpixelBits);
}

int FractionOf(TFixed value) {
    return static_cast<int>(value & (Subpixels - 1));
}

/// A line and its pixels, turned so that the line runs along the columns. For a steep one, x and y are exchanged.
struct TSweep {
    TSweep(const TLinePen& pen, TPoint from, TPoint to)
        : Bits(pen.Bitmap.Bits), RowStep(pen.Bitmap.RowBytes), Clip(pen.Clip), Color(pen.Color), X1(from.X), Y1(from.Y),
          X2(to.X), Y2(to.Y) {
        if (std::abs(X2 - X1) <= std::abs(Y2 - Y1))
            Transpose();
        Slope = (Y2 - Y1) * Subpixels / (X2 - X1);
        if (X1 > X2)
            Reverse();
    }

    void Transpose() {
        std::swap(X1, Y1);
        std::swap(X2, Y2);
        std::swap(ColumnStep, RowStep);
        Clip = {Clip.Top, Clip.Left, Clip.Bottom, Clip.Right};
    }

    void Reverse() {
        std::swap(X1, X2);
        std::swap(Y1, Y2);
        X1 += Subpixels;
        X2 += Subpixels;
        Y1 += Slope;
        Y2 += Slope;
    }

    std::uint8_t* Pixel(int column, int row) const { return Bits + column * ColumnStep + row * RowStep; }

    std::uint8_t* Bits;
    std::ptrdiff_t ColumnStep = 3;
    std::ptrdiff_t RowStep;
    TRect Clip;
    TDIBColor Color;
    TFixed X1, Y1, X2, Y2;
    TFixed Slope = 0; ///< The change of y from one column to the next.
};

// A profile says how a line's ink is shared among the pixels of a column, from the row of y downward. `coverage` is
// how much of the column's width the line crosses.

struct TThinProfile {
    static int EndCoverage(const TSweep& line) {
        return FractionOf(PixelOf(line.X1) == PixelOf(line.X2) ? line.X2 - line.X1 : line.X2);
    }

    static std::array<int, 2> Weights(TFixed y, int coverage) {
        const int lower = FractionOf(y) * coverage >> SubpixelBits;
        return {coverage - lower, lower};
    }
};

class TThickProfile {
public:
    explicit TThickProfile(const TSweep& line) {
        const long double dx = RoundToSingle(static_cast<long double>(line.X2 - line.X1) / Subpixels);
        const long double dy = RoundToSingle(static_cast<long double>(line.Y2 - line.Y1) / Subpixels);
        falloff_ = RoundToInt(Subpixels * 2.0L / 3 * dx / std::sqrt(dx * dx + dy * dy));
    }

    static int EndCoverage(const TSweep& line) { return FractionOf(line.X2); }

    std::array<int, 3> Weights(TFixed y, int coverage) const {
        const int shift = FractionOf(y) * falloff_ >> SubpixelBits;
        const auto weight = [=](int loss) { return (Subpixels - loss) * coverage >> SubpixelBits; };
        return {weight(falloff_ / 2 + shift), weight(std::abs(falloff_ / 2 - shift)), weight(3 * falloff_ / 2 - shift)};
    }

private:
    /// The weight lost from one row to the next, going outward: two thirds, less as the line tilts.
    int falloff_;
};

/// Blends the pair or triple of pixels that starts at the row of y.
template <std::size_t Count>
[[gnu::always_inline]] inline void Plot(const TSweep& line, int column, TFixed y, std::array<int, Count> weights) {
    int row = PixelOf(y);
    if (row >= line.Clip.Top && row + static_cast<int>(Count) <= line.Clip.Bottom) {
        std::apply([&](auto... weight) { (BlendPixel24(line.Pixel(column, row++), line.Color, weight), ...); },
                   weights);
        return;
    }
    for (const int weight : weights) {
        if (row >= line.Clip.Top && row < line.Clip.Bottom)
            BlendPixel24(line.Pixel(column, row), line.Color, weight);
        ++row;
    }
}

/// Takes copies: as far as the compiler knows, writing a pixel could change whatever a reference points at.
template <class Profile>
void Sweep(const TSweep line, const Profile profile) {
    int column = PixelOf(line.X1);
    const int end = std::min(PixelOf(line.X2), line.Clip.Right);
    if (column >= line.Clip.Right || end < line.Clip.Left)
        return;

    if (end < line.Clip.Right) {
        const TFixed endY = line.Y2 - line.Slope;
        Plot(line, end, endY, profile.Weights(endY, profile.EndCoverage(line)));
    }

    TFixed y = line.Y1;
    if (column < line.Clip.Left) {
        column = line.Clip.Left;
        y += (TFixed{column} * Subpixels - line.X1) * line.Slope / Subpixels;
    } else if (column != end) {
        const int coverage = Subpixels - FractionOf(line.X1);
        Plot(line, column++, y, profile.Weights(y, coverage));
        y += coverage * line.Slope / Subpixels;
    }

    for (; column < end; ++column, y += line.Slope)
        Plot(line, column, y, profile.Weights(y, Subpixels));
}

} // namespace

void ThinLine(const TLinePen& pen, TPoint from, TPoint to) {
    if (from != to)
        Sweep(TSweep(pen, from, to), TThinProfile());
}

void ThickLine(const TLinePen& pen, TPoint from, TPoint to) {
    if (from == to)
        return;
    TSweep line(pen, from, to);
    line.Y1 -= Subpixels / 2;
    line.Y2 -= Subpixels / 2;
    Sweep(line, TThickProfile(line));
}

void DrawLine24(const TPixelView& bitmap, const TRect& clip, int width, TDIBColor color, float x1, float y1, float x2,
                float y2) {
    constexpr int OutOfRange = std::numeric_limits<int>::min();
    const auto fixed = [](float value) { return RoundToInt(static_cast<long double>(value) * Subpixels); };
    const TPoint from{fixed(x1), fixed(y1)};
    const TPoint to{fixed(x2), fixed(y2)};
    if (bitmap.BitCount != 24 || std::min({from.X, from.Y, to.X, to.Y}) == OutOfRange)
        return;

    const TRect inside{std::max(clip.Left, 0), std::max(clip.Top, 0), std::min(clip.Right, bitmap.Width),
                       std::min(clip.Bottom, bitmap.Height)};
    if (RectIsEmpty(inside))
        return;
    const TLinePen pen{bitmap, inside, color};
    if (width == 2)
        ThickLine(pen, from, to);
    else
        ThinLine(pen, from, to);
}
