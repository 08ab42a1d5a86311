/*
 * Draws lines with `DrawLine24` and checks the grey levels that they leave on a small black
 * bitmap. `Ink` makes one such picture, which is compared with expected levels, with its
 * transposed twin, or with a clip rectangle. `BlendPixel24` and a bitmap of another depth are
 * tested directly.
 */
#include "bitmaps/Lines.h"

#include "bitmaps/Images.h"

#include <cmath>
#include <random>

namespace {

struct TLine {
    int Width;
    float X1, Y1, X2, Y2;
};

/// How much of a white line each pixel of a black bitmap gets.
TBytes Ink(int width, int height, const TLine& line, const TRect& clip = {-99, -99, 99, 99}) {
    const TImage image(width, height, 24);
    DrawLine24(image, clip, line.Width, 0xFFFFFF, line.X1, line.Y1, line.X2, line.Y2);
    // White over black gives equal channels, so the first byte of a pixel speaks for all three.
    TBytes levels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            levels.push_back(*PixelAddr24(image, x, y));
    return levels;
}

// Turns a picture of `width` by `height` into one of `height` by `width`.
TBytes Transposed(const TBytes& levels, int width, int height) {
    TBytes result;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            result.push_back(levels[y * width + x]);
    return result;
}

} // namespace

TEST(Lines, APixelMovesTowardTheColourByItsWeight) {
    // 4096 is full weight. At 2048 red goes from 8 to 8 + 247 / 2 = 131, rounded down; the bytes
    // run blue, green, red.
    const std::pair<int, TBytes> cases[] = {{0, {8, 8, 8}}, {2048, {4, 68, 131}}, {4096, {0, 128, 255}}};
    for (const auto& [weight, expected] : cases) {
        TBytes pixel(3, 8);
        BlendPixel24(pixel.data(), 0xFF8000, weight);
        EXPECT_EQ(pixel, expected);
    }
}

TEST(Lines, InkIsSharedByCoverageWhetherTheLineIsFlatOrSteep) {
    const TBytes none(4);
    // Coverage is cut to whole levels. A line at y = 0.5 gives 127 to rows 0 and 1, and an end at
    // x = 0.5 halves that to 63. From x = 1.25 to 1.5 a quarter of column 1 is covered: 255 / 4 =
    // 63.
    const struct {
        const char* Name;
        TLine Line;
        TBytes Top, Middle, Bottom;
    } cases[] = {
        {"on a row", {1, 0, 1, 3, 1}, none, {255, 255, 255, 0}, none},
        {"any width but 2 is thin", {3, 0, 1, 3, 1}, none, {255, 255, 255, 0}, none},
        {"reversed, one column over", {1, 3, 1, 0, 1}, none, {0, 255, 255, 255}, none},
        {"between rows and columns", {1, 0.5, 0.5, 3.5, 0.5}, {63, 127, 127, 63}, {63, 127, 127, 63}, none},
        {"inside one column", {1, 1.25, 1, 1.5, 1}, none, {0, 63, 0, 0}, none},
        {"sloping", {1, 0, 0, 4, 1}, {255, 191, 127, 63}, {0, 63, 127, 191}, none},
        {"reversed and sloping", {1, 3, 0.75, 0, 0}, {0, 191, 127, 63}, {0, 63, 127, 191}, none},
        {"in from the left, out below", {1, -2, 0.5, 6, 4.5}, none, {127, 0, 0, 0}, {127, 255, 127, 0}},
        {"half above the top", {1, 0, -0.25, 9, -0.25}, TBytes(4, 191), none, none},
        {"a point", {2, 1, 1, 1.0001, 1}, none, none, none},
        {"thick between rows", {2, 0, 0.5, 3.5, 0.5}, {170, 170, 170, 84}, {170, 170, 170, 84}, none},
        {"thick on a row", {2, 0, 1, 4, 1}, TBytes(4, 85), TBytes(4, 255), TBytes(4, 84)},
        {"thick and sloping", {2, 0, 0.5, 4, 3.5}, {187, 85, 0, 0}, {187, 221, 119, 0}, {50, 152, 255, 153}},
    };
    for (const auto& [name, line, top, middle, bottom] : cases) {
        const TBytes expected = top + middle + bottom;
        EXPECT_EQ(Ink(4, 3, line), expected) << name;
        // Exchanging x and y makes a flat line steep, which must give the transposed picture.
        EXPECT_EQ(Ink(3, 4, {line.Width, line.Y1, line.X1, line.Y2, line.X2}), Transposed(expected, 4, 3)) << name;
    }
}

TEST(Lines, ADiagonalCountsAsSteep) {
    // Both spans are 2. Taken as steep, each row shares its ink between two columns: row 0, at x =
    // 0.5, gives 127 to columns 0 and 1.
    EXPECT_EQ(Ink(3, 2, {1, 0.5, 0, 2.5, 2}), (TBytes{127, 127, 0, 0, 127, 127}));
}

TEST(Lines, NoLineLeavesTheClipRectangle) {
    constexpr TRect Clip{2, 1, 6, 5};
    const float places[] = {-524287, -9.3, -0.5, 0, 0.99, 1.5, 2, 4.2, 4.99, 5.5, 6, 7.9, 524287, 1e30, INFINITY, NAN};
    // The fixed seed repeats the same lines in each run.
    std::mt19937 random(1);
    const auto place = [&] { return places[random() % std::size(places)]; };
    int inked = 0;
    for (int round = 0; round < 5000; ++round) {
        const TLine line{1 + round % 2, place(), place(), place(), place()};
        const TBytes levels = Ink(8, 6, line, Clip);
        for (int i = 0; i < std::ssize(levels); ++i)
            ASSERT_TRUE(levels[i] == 0 || Clip.Contains({i % 8, i / 8})) << "round " << round;
        // Drawn again under the wide default clip: without this count the test would also pass if
        // nothing were ever drawn.
        inked += Ink(8, 6, line) != TBytes(48);
    }
    EXPECT_GT(inked, 1000);
}

TEST(Lines, OtherDepthsAreLeftAlone) {
    const TImage image(4, 4, 8);
    DrawLine24(image, image.Bounds(), 1, 0xFFFFFF, 0, 0, 4, 4);
    EXPECT_EQ(RowsOf(image), TBytes(16));
}
