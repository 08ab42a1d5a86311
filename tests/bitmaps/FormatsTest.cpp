/*
 * Feeds hand-made bytes straight to the BMP, run-length and TGA decoders, without a bitmap object
 * or a file. Decoding has two steps on one stream: the header is read and checked first, an image
 * is made from its layout, and the rows are then read into that image. Since the header step alone
 * must refuse bad sizes, the error tests stop there. Expected rows are listed from the top.
 */
#include "bitmaps/Images.h"
#include "bitmaps/RunLength.h"
#include "bitmaps/TGAFormat.h"

#include <climits>

namespace {

TDIBHeader HeaderOf(const TBytes& packedDIB) {
    TMemoryStream stream(packedDIB);
    return ReadDIBHeader(stream);
}

TBytes DecodeTGA(const TBytes& file) {
    TMemoryStream stream(file);
    const TImage image(ReadTGAHeader(stream));
    // The stream must stand just behind the header, the ID and any colour map, which is where
    // ReadTGAHeader leaves it.
    ReadTGARows(stream, image);
    return RowsOf(image);
}

} // namespace

TEST(BMPFormat, EveryKindOfHeaderGivesAnUprightPicture) {
    const TBytes top{0x40, 0, 0, 0};
    const TBytes bottom{0x80, 0, 0, 0};
    const TBytes colors{1, 2, 3, 0, 4, 5, 6, 0};
    // A core header has 16-bit sides and colours of 3 bytes. A colour count of 0xFFFFFFFF is
    // limited to the 256 that 8 bits can use, so 2 + 254 entries come before the pixels.
    const std::pair<const char*, TBytes> cases[] = {
        {"bottom-up", InfoHeader(2, 2, 1) + colors + bottom + top},
        {"top-down", InfoHeader(2, -2, 1) + colors + top + bottom},
        {"core", Words(4, {12}) + Words(2, {2, 2, 1, 1}) + TBytes{1, 2, 3, 4, 5, 6} + bottom + top},
        {"few colours", InfoHeader(1, 2, 8, dcNone, 0, 2) + colors + bottom + top},
        {"too many colours", InfoHeader(1, 2, 8, dcNone, 0, 0xFFFFFFFF) + colors + TBytes(254 * 4) + bottom + top},
    };
    for (const auto& [name, bytes] : cases) {
        TMemoryStream stream(bytes);
        const TDIBHeader header = ReadDIBHeader(stream);
        const TImage image(header.Layout);
        ReadDIBRows(stream, header, image);
        // Padding is dropped, so one byte per row remains, the top row first.
        EXPECT_EQ(RowsOf(image), (TBytes{0x40, 0x80})) << name;
        EXPECT_EQ(header.ColorTable, (TColorTable{{{1, 2, 3}, {4, 5, 6}}})) << name;
    }
}

TEST(BMPFormat, SixteenBitsAre555UnlessMasksSayOtherwise) {
    EXPECT_EQ(HeaderOf(InfoHeader(1, 1, 16) + TBytes(4)).Layout.PixelFormat, PixelFormat555);
    EXPECT_EQ(HeaderOf(InfoHeader(1, 1, 16, dcBitFields) + Words(4, {0xF800, 0x7E0, 0x1F, 0})).Layout.PixelFormat,
              PixelFormat565);
}

TEST(BMPFormat, NoBytesOrNoAreaIsAnEmptyPicture) {
    EXPECT_EQ(HeaderOf({}).Layout, TDIBLayout());
    // With a width of 0 the huge height does not matter, because there is no area to allocate.
    EXPECT_EQ(HeaderOf(InfoHeader(0, INT_MAX, 24)).Layout, TDIBLayout());
    EXPECT_FALSE(HeaderOf(InfoHeader(0, 1, 4, dcRLE4, 2) + TBytes(66)).IsCompressed());
}

TEST(BMPFormat, ABadHeaderIsRefusedBeforeThereArePixelsToAllocate) {
    // This covers the largest colour table, 1024 bytes, so a ShortRead cannot hide the refusal
    // that a case is about.
    const TBytes plenty(2000);
    // 65536 * 65537 would wrap to 65536 in 32 bits, and INT_MIN cannot be negated for a top-down
    // picture. 16384 * 16384 * 4 is a valid gigabyte, so it is refused only because the stream is
    // shorter. Two 24-bit pixels fill a row of 8 bytes, so 15 is one short of two rows.
    const struct {
        const char* Name;
        TBytes Bytes;
        std::string Message;
    } cases[] = {
        {"half a size field", {40, 0}, BadDIB},
        {"half a header", Words(4, {40, 1, 1}), ShortRead},
        {"a later header", Words(4, {108}) + plenty, BadDIB},
        {"negative width", InfoHeader(-1, 1, 24) + plenty, BadDIB},
        {"height without an opposite", InfoHeader(1, INT_MIN, 24) + plenty, BadDIB},
        {"size that wraps", InfoHeader(65536, 65537, 8) + plenty, BadDIB},
        {"row that wraps", InfoHeader(1 << 30, 1, 32) + plenty, BadDIB},
        {"a gigabyte missing", InfoHeader(16384, 16384, 32) + plenty, ShortRead},
        {"a byte missing", InfoHeader(2, 2, 24) + TBytes(15), ShortRead},
        {"runs missing", InfoHeader(2, 2, 8, dcRLE8, 0xFFFFFFFF) + plenty, ShortRead},
        {"12 bits", InfoHeader(1, 1, 12) + plenty, "Bitcount in invalid (12)"},
        {"8-bit runs of 4 bits", InfoHeader(1, 1, 4, dcRLE8) + plenty, BadDIB},
        {"4-bit runs of 24 bits", InfoHeader(1, 1, 24, dcRLE4) + plenty, BadDIB},
        {"masks for indices", InfoHeader(1, 1, 8, dcBitFields) + plenty, BadDIB},
        {"unknown compression", InfoHeader(1, 1, 24, 4) + plenty, BadDIB},
        {"red for blue", InfoHeader(1, 1, 32, dcBitFields) + Words(4, {0xFF, 0xFF00, 0xFF0000, 0}), BadFormat},
        {"4/4/4", InfoHeader(1, 1, 16, dcBitFields) + Words(4, {0xF00, 0xF0, 0xF, 0}), BadFormat},
    };
    for (const auto& each : cases)
        EXPECT_EQ(MessageOf([&] { HeaderOf(each.Bytes); }), each.Message) << each.Name;
}

TEST(RunLength, RunsFillThePictureFromTheBottomAndStayInsideIt) {
    // Data starts in the bottom row, which is the second half of Rows. In "delta", 0 2 3 1 moves
    // three columns right and one row up, so the 6 lands in the last column of the top row. Runs
    // past the right edge are cut off and do not continue in the next row. In "run from an odd
    // column", pixel 1 is followed by A B A, which packs to 0x1A 0xBA.
    const struct {
        const char* Name;
        int BitCount;
        TBytes Data;
        TBytes Rows;
    } cases[] = {
        {"runs", 8, {2, 5, 0, 0, 3, 7, 0, 1, 1, 9}, {7, 7, 7, 0, 5, 5, 0, 0}},
        {"padded literal", 8, {0, 3, 1, 2, 3, 99, 1, 4}, {0, 0, 0, 0, 1, 2, 3, 4}},
        {"delta", 8, {0, 2, 3, 1, 1, 6}, {0, 0, 0, 6, 0, 0, 0, 0}},
        {"past the row", 8, {255, 1, 0, 0, 0, 6, 1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 1, 1, 1, 1}},
        {"past the top", 8, {0, 2, 0, 2, 4, 1}, TBytes(8)},
        {"broken literal", 8, {0, 200, 1, 2}, {0, 0, 0, 0, 1, 2, 0, 0}},
        {"broken delta", 8, {0, 2, 1}, TBytes(8)},
        {"run from an odd column", 4, {1, 0x12, 3, 0xAB}, {0, 0, 0x1A, 0xBA}},
        {"literal from an odd column", 4, {1, 0x10, 0, 3, 0x23, 0x4F}, {0, 0, 0x12, 0x34}},
        {"padded literal", 4, {0, 5, 0x12, 0x34, 0x50, 9, 0, 0, 2, 0x67}, {0x67, 0, 0x12, 0x34}},
    };
    for (const auto& each : cases) {
        // Pixels that the data skips must read as 0, so the image has to start out cleared.
        const TImage image(4, 2, each.BitCount);
        (each.BitCount == 8 ? DecodeRLE8 : DecodeRLE4)(each.Data, image);
        EXPECT_EQ(RowsOf(image), each.Rows) << each.Name << ", " << each.BitCount << " bits";
    }
}

TEST(TGAFormat, RowsComeBottomFirstAfterTheIDAndTheColourMap) {
    const TBytes rows{1, 2, 3, 4, 5, 6};
    const TBytes upright{4, 5, 6, 1, 2, 3};
    EXPECT_EQ(DecodeTGA(TGAHeader(1, 2, 24) + rows), upright);
    // The last argument is the length of the ID, so three bytes are skipped before the rows.
    EXPECT_EQ(DecodeTGA(TGAHeader(1, 2, 24, 2, 3) + TBytes(3, 9) + rows), upright);
    // The map has 2 entries of 15 bits, each rounded up to 2 bytes, so 4 bytes are skipped
    // although the pixels do not use it.
    EXPECT_EQ(DecodeTGA(TBytes{0, 1, 2, 0, 0, 2, 0, 15} + Words(2, {0, 0, 1, 2, 24}) + TBytes(4, 9) + rows), upright);
    EXPECT_EQ(DecodeTGA(TGAHeader(3, 2, 8) + rows), upright);
    // One pixel takes 4 of the 6 bytes, and the rest of the file is ignored.
    EXPECT_EQ(DecodeTGA(TGAHeader(1, 1, 32) + rows), (TBytes{1, 2, 3, 4}));
    EXPECT_EQ(DecodeTGA(TGAHeader(0, 2, 24)), TBytes());
}

TEST(TGAFormat, OtherKindsAndShortFilesAreRefused) {
    // Four bytes follow each header. That is enough for one 32-bit pixel, but an ID of one byte
    // leaves only three, and without a header they are too few to be one.
    const std::pair<TBytes, std::string> cases[] = {
        {TGAHeader(1, 1, 24, 10), BadDIB},
        {TGAHeader(1, 1, 1), BadDIB},
        {TGAHeader(1, 1, 4), BadDIB},
        {TGAHeader(1, 1, 15), "Bitcount in invalid (15)"},
        {TGAHeader(1, 1, 16), BadFormat},
        {TGAHeader(65535, 65535, 32), BadDIB},
        {TGAHeader(16384, 16384, 32), ShortRead},
        {TGAHeader(1, 1, 32, 2, 1), ShortRead},
        {{}, ShortRead},
    };
    for (const auto& each : cases) {
        const TBytes file = each.first + TBytes(4);
        TMemoryStream stream(file);
        EXPECT_EQ(MessageOf([&] { ReadTGAHeader(stream); }), each.second) << testing::PrintToString(file);
    }
}
