/*
 * Checks how pixels are packed, converted between depths and blended, on images of a few pixels
 * whose results can be worked out by hand. The format tests cover masks, packing and colour
 * entries; the conversion tests go from indices to wider indices or to direct colours; the
 * blending tests add clipping and transparency. Most cases build a source and a target, run one
 * operation and compare the target's rows without padding.
 */
#include "bitmaps/Blending.h"
#include "bitmaps/Conversion.h"
#include "bitmaps/Images.h"

#include <climits>

TEST(PixelFormat, MasksGiveTheirFormatOrAreRefused) {
    EXPECT_EQ(PixelFormatFromMasks(0xF800, 0x7E0, 0x1F), PixelFormat565);
    EXPECT_EQ(PixelFormatFromMasks(0x7C00, 0x3E0, 0x1F), PixelFormat555);
    // Empty masks are accepted; blue then gets a shift of 8.
    EXPECT_EQ(PixelFormatFromMasks(0, 0, 0).BShift, 8);
    // Eight bits are set here, in two runs of four, so the result is the length of one run.
    EXPECT_EQ(CountMaskBits(0x0F0F), 4);
    EXPECT_EQ(CountMaskBits(0xFFFFFFFF), 32);
    // Red in the lowest byte is refused, and so are three masks that overlap.
    EXPECT_THROW(PixelFormatFromMasks(0xFF, 0xFF00, 0xFF0000), EInvalidGraphicOperation);
    EXPECT_THROW(PixelFormatFromMasks(~0U, ~0U, ~0U), EInvalidGraphicOperation);
}

TEST(PixelFormat, EverySixteenBitPixelSurvivesUnpackingAndPacking) {
    // Packing drops the low bits: 31 << 10 | 16 << 5 | 8 = 0x7E08.
    EXPECT_EQ(PackPixelRGB(PixelFormat555, 255, 128, 64), 0x7E08U);
    // Unpacking repeats a channel's top bits below it: green 32 becomes 32 << 2 | 32 >> 4 = 130,
    // and blue 8 becomes 8 << 3 | 8 >> 2 = 66.
    EXPECT_EQ(UnpackPixelRGB(PixelFormat565, 0xFC08), MakeRGBQuad(255, 130, 66));
    EXPECT_EQ(UnpackPixelRGB(PixelFormat555, 0x7FFF), MakeRGBQuad(255, 255, 255));
    for (const TPixelFormatRec& format : {PixelFormat555, PixelFormat565}) {
        // The counter is wider than a pixel, since a 16-bit one could not pass 0xFFFF and end the
        // loop.
        for (std::uint32_t pixel = 0; pixel <= (format.RMask | format.GMask | format.BMask); ++pixel) {
            const TRGBQuad color = UnpackPixelRGB(format, pixel);
            ASSERT_EQ(PackPixelRGB(format, color.Red, color.Green, color.Blue), pixel);
        }
    }
}

TEST(PixelFormat, ColourEntriesExchangeRedAndBlueAndDropTheFourthByte) {
    EXPECT_EQ(PaletteEntriesToRGBQuads({{{10, 20, 30, 5}}})[0], (TRGBQuad{30, 20, 10, 0}));
    EXPECT_EQ(RGBQuadsToPaletteEntries({{{10, 20, 30, 5}}})[0], (TPaletteEntry{30, 20, 10, 0}));
}

TEST(Conversion, FixedTablesRepeatTheirLowerHalf) {
    const TColorTable table = MakeFixedPalette(3, 3, 2);
    // The one set bit of entry 2 counts for green, 1 of 7 steps or 36, as well as for blue, 2 of 3
    // steps or 170.
    EXPECT_EQ(table[2], MakeRGBQuad(0, 36, 170));
    EXPECT_EQ(table[16], MakeRGBQuad(36, 0, 0));
    EXPECT_EQ(table[127], MakeRGBQuad(255, 255, 255));
    EXPECT_EQ(table[130], table[2]);
    EXPECT_EQ(MakeFixedPalette(1, 2, 1)[13], MakeRGBQuad(255, 85, 255));
}

TEST(Conversion, WideningKeepsTheIndices) {
    const TImage bits(10, 1, 1, {0b10100001, 0b10000000});
    // Filled with ones, so that an index of 0 has to be written and cannot be left over.
    const TImage nibbles(10, 1, 4, TBytes(5, 0xFF));
    const TImage bytes(10, 1, 8);
    CopyIndexedPixels(bits, nibbles);
    CopyIndexedPixels(nibbles, bytes);
    // The left pixel of a pair sits in the high half of the byte: 0x10 is index 1, then 0.
    EXPECT_EQ(RowsOf(nibbles), (TBytes{0x10, 0x10, 0x00, 0x01, 0x10}));
    EXPECT_EQ(RowsOf(bytes), (TBytes{1, 0, 1, 0, 0, 0, 0, 1, 1, 0}));
}

TEST(Conversion, DirectPixelsKeepTheirColourAndLoseTheirAlpha) {
    // The fourth bytes are 9 so that a copy of them into a 32-bit target would show; 0 is expected
    // there.
    const TColorTable colors{{{1, 2, 3, 9}, {4, 5, 6, 9}}};
    const struct {
        int From;
        TBytes Source;
        int To;
        TBytes Expected;
    } cases[] = {
        {4, {0x10}, 24, {4, 5, 6, 1, 2, 3}},
        {8, {0, 1}, 32, {1, 2, 3, 0, 4, 5, 6, 0}},
        {16, Words(2, {0x7C00, 0x0010}), 24, {0, 0, 255, 132, 0, 0}},
        {24, {64, 128, 255, 8, 0, 0}, 16, Words(2, {0x7E08, 1})},
        {32, {1, 2, 3, 4, 5, 6, 7, 8}, 24, {1, 2, 3, 5, 6, 7}},
    };
    for (const auto& each : cases) {
        const TImage target(2, 1, each.To);
        CopyToDirectPixels(TImage(2, 1, each.From, each.Source), colors, target);
        EXPECT_EQ(RowsOf(target), each.Expected) << each.From << " to " << each.To;
    }
}

TEST(Blending, AFadeMovesFromBToAAndRoundsTowardB) {
    const TImage a(2, 1, 24, Greys({255, 0}));
    // At 128 both pixels come to 127.5. The first rounds down to 127 and the second up to 128, in
    // each case toward `b`.
    const std::pair<int, TBytes> cases[] = {{0, {0, 255}}, {128, {127, 128}}, {256, {255, 0}}};
    for (const auto& [alpha, expected] : cases) {
        // Made anew for each case, because the fade writes its result over `b`.
        const TImage b(2, 1, 24, Greys({0, 255}));
        BlendDIB24(a, a.Bounds(), b, {}, b, {}, alpha);
        EXPECT_EQ(RowsOf(b), Greys(expected)) << alpha;
    }
}

TEST(Blending, AFadeTakesOnlyWhatAllThreeBitmapsHave) {
    const TImage a(3, 3, 24, Greys({10, 20, 30, 40, 50, 60, 70, 80, 90}));
    const TImage b(3, 2, 24, Greys({2, 4, 6, 8, 10, 12}));
    const TImage dest(3, 3, 24);
    // Target pixel (x, y) mixes `a` at (x + 1, y) with `b` at (x + 1, y - 1): at (0, 1) that is
    // (50 + 4) / 2 = 27. Row 0 has no partner in `b` and column 2 none in `a`, so both stay 0.
    BlendDIB24(a, {0, 0, 9, 9}, b, {0, -1}, dest, {-1, 0}, 128);
    EXPECT_EQ(RowsOf(dest), Greys({0, 0, 0, 27, 33, 0, 45, 51, 0}));
}

TEST(Blending, PremultipliedPixelsLetTheTargetShowThrough) {
    // Colours are already multiplied by alpha, so the target adds its remaining share: 10 + 100 *
    // 127 / 255 rounds to 60.
    const TImage source(3, 1, 32, {0, 0, 0, 0, 10, 20, 127, 128, 1, 2, 254, 255});
    const TImage dest(3, 1, 24, Greys({255, 100, 255}));
    AlphaDraw32On24(source, source.Bounds(), dest, {});
    EXPECT_EQ(RowsOf(dest), (TBytes{255, 255, 255, 60, 70, 177, 1, 2, 254}));
}

TEST(Blending, APaletteDrawSkipsTheTransparentIndexAndClips) {
    const TImage source(2, 2, 8, {0, 1, 1, 0});
    const TImage dest(3, 2, 24, Greys(TBytes(6, 9)));
    // The low byte of 0x101 is 1, the index left out. The rectangle starts at -1, so source column
    // 0 lands in target column 1.
    PaletteDraw8On24(source, {-1, 0, 5, 5}, dest, {0, 1}, {{{1, 2, 3, 4}, {5, 6, 7, 8}}}, 0x101);
    EXPECT_EQ(RowsOf(dest), (Greys({9, 9, 9, 9}) + TBytes{1, 2, 3} + Greys({9})));
}

TEST(Blending, WildRectanglesAndWrongDepthsDrawNothing) {
    const TImage indexed(2, 2, 8, TBytes(4, 1));
    const TImage rgb(2, 2, 24, TBytes(12, 1));
    const TImage alpha(2, 2, 32, TBytes(16, 1));
    const TImage dest(2, 2, 24);
    const TColorTable colors = MakeFixedPalette(3, 3, 2);
    // The first rectangle is inside out. The second is wider than an int can count, and its source
    // pixel 0 would land one beyond INT_MAX. The third is sound but goes to a far target.
    const std::pair<TRect, TPoint> cases[] = {
        {{2, 2, 0, 0}, {}}, {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {}}, {{0, 0, 2, 2}, {INT_MAX, INT_MIN}}};
    for (const auto& [rect, point] : cases) {
        BlendDIB24(rgb, rect, rgb, {}, dest, point, 256);
        AlphaDraw32On24(alpha, rect, dest, point);
        PaletteDraw8On24(indexed, rect, dest, point, colors, 0);
    }
    // From here on one bitmap in each call has the wrong depth, the target in the last one.
    BlendDIB24(indexed, rgb.Bounds(), rgb, {}, dest, {}, 256);
    AlphaDraw32On24(rgb, rgb.Bounds(), dest, {});
    PaletteDraw8On24(rgb, rgb.Bounds(), dest, {}, colors, 0);
    AlphaDraw32On24(alpha, rgb.Bounds(), indexed, {});
    EXPECT_EQ(RowsOf(dest), TBytes(12));
    EXPECT_EQ(RowsOf(indexed), TBytes(4, 1));
}
