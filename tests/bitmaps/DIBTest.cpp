/*
 * Exercises a bitmap class that shares its pixel store between copies: resizing, drawing, depth
 * conversion, assignment and palettes. Most tests put known bytes in with SetRows, SetGreys or
 * Load, act, and compare what RowsOf returns, which lists the rows from the top without their
 * padding. Where the kind of store could matter, the same steps run with and without a memory
 * image, and both must give the same bytes.
 */
#include "bitmaps/Bitmaps.h"
#include "bitmaps/PaletteManager.h"
#include "harness/ToolkitTest.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Picture.h"

#include <cstring>
#include <functional>

namespace {

// Blue comes first in an entry, so in 24 bits index 0 gives the bytes 1 2 3 and index 1 gives 4 5
// 6.
const TColorTable TwoColors{{{1, 2, 3}, {4, 5, 6}}};

auto ShapeOf(const TDIB& bitmap) {
    return std::tuple(bitmap.GetWidth(), bitmap.GetHeight(), bitmap.BitCount());
}

/// A GDI bitmap of the same shape and pixels, which owes nothing to the bitmap.
TUniqueBitmap SectionLike(const TDIB& bitmap) {
    void* bits = nullptr;
    // The header is the bitmap's own, so both stores have the same row order and padding, and one
    // copy of Size() bytes carries all the pixels.
    TUniqueBitmap section(CreateDIBSection(nullptr, bitmap.Image().BitmapInfo(), DIB_RGB_COLORS, &bits, nullptr, 0));
    std::memcpy(bits, bitmap.GetBits(), bitmap.Size());
    return section;
}

} // namespace

TEST(DIB, SizesBelowOneClearAndAnEmptyBitmapGrowsToEightBits) {
    TDIB bitmap;
    TEventCounter changes;
    bitmap.OnChange = changes.Event();
    EXPECT_THROW(bitmap.GetCanvas().FillRect({0, 0, 1, 1}), EInvalidOperation);

    // The missing height becomes 1, since a side of 0 would leave the bitmap empty.
    bitmap.SetWidth(10);
    EXPECT_EQ(ShapeOf(bitmap), std::tuple(10, 1, 8));
    bitmap.SetImageSize(10, 3, 24);
    EXPECT_EQ(bitmap.ClipRect, (TRect{0, 0, 10, 3}));
    // Ten 24-bit pixels take 30 bytes, rounded up to 32, so offset 64 is the last of the three
    // rows in memory.
    EXPECT_EQ(bitmap.GetScanLine(0), bitmap.GetBits() + 64);
    EXPECT_EQ(changes.Count, 0);

    // Clearing puts the one shared empty image in place and notifies, which the resizes above did
    // not. Clearing a bitmap that is already empty notifies again, hence the 2 below.
    bitmap.SetHeight(0);
    EXPECT_EQ(&bitmap.Image(), EmptyDIBImage().get());
    EXPECT_EQ(changes.Count, 1);
    bitmap.SetImageSize(10, 0, 24);
    EXPECT_EQ(changes.Count, 2);
}

TEST(DIB, ABitmapMadeWithASideOfNoneKeepsTheOtherForWhenItGrows) {
    const struct {
        int Width;
        int Height;
        std::function<void(TDIB&)> Grow;
        std::tuple<int, int, int> Grown;
    } cases[] = {
        {10, 0, [](TDIB& bitmap) { bitmap.SetHeight(5); }, {10, 5, 8}},
        {0, 3, [](TDIB& bitmap) { bitmap.SetWidth(4); }, {4, 3, 8}},
        {10, 0, [](TDIB& bitmap) { bitmap.SetBitCount(4); }, {10, 1, 4}},
    };
    for (const auto& each : cases) {
        TDIB bitmap(each.Width, each.Height, 24);
        EXPECT_TRUE(bitmap.GetEmpty());
        EXPECT_EQ(ShapeOf(bitmap), std::tuple(each.Width, each.Height, 24));
        // The 24 bits given at construction do not survive the growth: setting a side gives 8
        // bits, while SetBitCount(4) gives 4 bits and turns the missing height into 1.
        each.Grow(bitmap);
        EXPECT_EQ(ShapeOf(bitmap), each.Grown) << "case " << &each - cases;
    }
}

TEST(DIB, OnlyAnotherValidShapeReplacesThePixels) {
    TDIB bitmap;
    SetGreys(bitmap, 2, 1, {7, 8});
    // Asking for the shape that the bitmap already has must keep the pixels, or the rows compared
    // below would be zeros.
    bitmap.SetImageSize(2, 1, 24);
    bitmap.SetBitCount(24);
    EXPECT_EQ(MessageOf([&] { bitmap.SetBitCount(16); }), BadFormat);
    EXPECT_EQ(MessageOf([&] { bitmap.SetBitCount(12); }), "Bitcount in invalid (12)");
    // 65536 * 65537 is 2^32 + 65536, which would wrap to a small size in 32 bits.
    EXPECT_EQ(MessageOf([&] { bitmap.SetImageSize(65536, 65537, 8); }), BadDIB);
    EXPECT_THROW(bitmap.Assign(std::make_unique<TComponent>().get()), EConvertError);
    EXPECT_EQ(RowsOf(bitmap), Greys({7, 8}));

    // The number of pixels stays 2, but the shape differs, so the old levels go and the new rows
    // are zero.
    bitmap.SetSize(1, 2);
    EXPECT_EQ(RowsOf(bitmap), Greys({0, 0}));
}

TEST(DIB, ChangingACopyNeverChangesTheBitmapThatItSharesWith) {
    const TBitmap other(SectionLike(TDIB(2, 1, 8)));
    const std::pair<const char*, std::function<void(TDIB&)>> changes[] = {
        {"canvas",
         [](TDIB& copy) {
             copy.GetCanvas().FillRect({0, 0, 2, 1});
         }},
        {"canvas, then bits",
         [](TDIB& copy) {
             // Asking for the address alone leaves the store shared, as the ASSERT_EQ below shows,
             // so the canvas is asked for first and the write must then land in the copy's own
             // store.
             copy.GetCanvas();
             copy.GetBits()[0] = 1;
         }},
        {"canvas, then a scan line",
         [](TDIB& copy) {
             copy.GetCanvas();
             copy.GetScanLine(0)[1] = 0;
         }},
        {"colours", [](TDIB& copy) { copy.SetColorTable({}); }},
        {"depth", [](TDIB& copy) { copy.SetBitCount(4); }},
        {"load", [](TDIB& copy) { Load(copy, InfoHeader(2, 1, 8) + TBytes(1028)); }},
        {"assign", [&](TDIB& copy) { copy.Assign(&other); }},
    };
    for (const bool memoryImage : {false, true}) {
        for (const auto& [name, change] : changes) {
            TDIB first(2, 1, 8, memoryImage);
            first.SetColorTable(TwoColors);
            SetRows(first.Pixels(), {0, 1});
            TDIB copy;
            // The canvas exists before the assignment, so each change also meets a canvas that was
            // made for an earlier store.
            copy.GetCanvas();
            copy.Assign(&first);
            // If the two did not share here, the checks after the change would prove nothing.
            ASSERT_EQ(copy.GetBits(), first.GetBits());

            change(copy);
            EXPECT_NE(copy.GetBits(), first.GetBits()) << name;
            // Widening turns the indices 0 and 1 into their colours, so one comparison shows that
            // neither the pixels nor the table of the first bitmap changed.
            first.SetBitCount(24);
            EXPECT_EQ(RowsOf(first), (TBytes{1, 2, 3, 4, 5, 6})) << name;
        }
    }
}

TEST(DIB, TheCanvasFollowsTheStoreAndLinesGoOverWhatItDrew) {
    TDIB bitmap;
    // The reference is taken while the bitmap is empty and must stay usable after two changes of
    // store.
    TCanvas& canvas = bitmap.GetCanvas();
    SetGreys(bitmap, 3, 1, {1, 2, 3});
    bitmap.UseMemoryImage();
    EXPECT_EQ(bitmap.GetMemoryDC(), nullptr);
    canvas.FillRect({1, 0, 3, 1});
    // The fill makes pixels 1 and 2 white, then the line overwrites pixel 2 and is cut off at the
    // right edge. The low byte of 0x102030 is blue, which comes first in memory.
    bitmap.DrawLine(1, 0x102030, 2, 0, 9, 0);
    EXPECT_EQ(RowsOf(bitmap), (Greys({1, 255}) + TBytes{0x30, 0x20, 0x10}));
}

TEST(DIB, DrawPartCountsFromTheTopAndClipsToTheSource) {
    // Source is left, top, width and height. Clipping moves the target point too: {-1, -1, 3, 2}
    // drawn at 0, 0 loses its first column and row, so levels 1 and 2 land in columns 1 and 2 of
    // the lower row.
    const struct {
        TPoint At;
        TArea Source;
        TBytes Expected;
    } cases[] = {
        {{1, 0}, {1, 0, 1, 2}, {9, 2, 9, 9, 4, 9}},   {{0, 1}, {0, 2, 9, 9}, {9, 9, 9, 5, 6, 9}},
        {{0, 0}, {-1, -1, 3, 2}, {9, 9, 9, 9, 1, 2}}, {{-1, -1}, {0, 0, 2, 3}, {4, 9, 9, 6, 9, 9}},
        {{0, 0}, {2, 0, 1, 1}, TBytes(6, 9)},         {{2, 1}, {1, 1, -1, -1}, TBytes(6, 9)},
    };
    for (const bool memoryImage : {false, true}) {
        TDIB source(2, 3, 24, memoryImage);
        SetGreys(source, 2, 3, {1, 2, 3, 4, 5, 6});
        for (const auto& each : cases) {
            TDIB target(3, 2, 24);
            SetGreys(target, 3, 2, TBytes(6, 9));
            const bool drawn = source.DrawPart(target.GetMemoryDC(), each.At.X, each.At.Y, each.Source);
            EXPECT_EQ(RowsOf(target), Greys(each.Expected)) << "case " << &each - cases << ", memory " << memoryImage;
            // The result tells whether anything was drawn; an area outside the source or with
            // negative sides gives false.
            EXPECT_EQ(drawn, each.Expected != TBytes(6, 9));
        }
    }
}

TEST(DIB, DrawStretchesInTheCopyModeAndLeavesTheTargetsSettings) {
    for (const bool memoryImage : {false, true}) {
        TDIB source(1, 2, 1, memoryImage);
        // The top pixel has index 1 and the bottom one index 0. Inverted by NOTSRCCOPY, 4 5 6
        // becomes 251 250 249 and 1 2 3 becomes 254 253 252, each doubled in width.
        SetRows(source.Pixels(), {0x80, 0});
        source.SetColorTable(TwoColors);
        TDIB target(2, 2, 24);
        HDC dc = target.GetMemoryDC();
        const auto settings = [=] { return std::pair(GetStretchBltMode(dc), GetCurrentObject(dc, OBJ_PAL)); };
        const auto before = settings();
        target.GetCanvas().CopyMode = NOTSRCCOPY;
        source.Draw(target.GetCanvas(), {0, 0, 2, 2});
        EXPECT_EQ(RowsOf(target), (TBytes{251, 250, 249, 251, 250, 249, 254, 253, 252, 254, 253, 252}));
        EXPECT_EQ(settings(), before);
    }
}

TEST(DIB, CompressedDataIsDecodedForEveryUseOfItsPixels) {
    const std::function<void(TDIB&, TDIB&)> uses[] = {
        [](TDIB& source, TDIB& target) {
            source.DrawPart(target.GetMemoryDC(), 0, 0, {0, 0, 2, 2});
        },
        [](TDIB& source, TDIB& target) {
            source.Draw(target.GetCanvas(), {0, 0, 2, 2});
        },
        [](TDIB& source, TDIB& target) { target.Assign(&source); },
        [](TDIB& source, TDIB& target) {
            source.GetCanvas().Handle();
            target.Assign(&source);
        },
        [](TDIB& source, TDIB& target) {
            EXPECT_EQ(*source.GetScanLine(1), 1);
            target.Assign(&source);
        },
    };
    for (const auto& use : uses) {
        TDIB source;
        Load(source, CompressedDIB);
        TDIB target(2, 2, 24);
        use(source, target);
        // After an assignment the target holds 8-bit indices; where it was drawn on, it has 24
        // bits already and this changes nothing.
        target.SetBitCount(24);
        EXPECT_EQ(RowsOf(target), Greys({20, 20, 10, 10})) << "use " << &use - uses;
    }
}

TEST(DIB, ReducingTheDepthMapsColoursToTheFixedTable) {
    // The third pixel is blue 250, green 50. With 4 bits green becomes 85, which is nearer to 50
    // than 0 is; with 1 bit the pixel turns black.
    const std::pair<int, TBytes> cases[] = {{8, {255, 36, 0}}, {4, {255, 85, 0}}, {1, {0, 0, 0}}};
    for (const auto& [bitCount, nearestToBlue] : cases) {
        TDIB bitmap(3, 1, 24, true);
        SetRows(bitmap.Pixels(), Greys({255, 0}) + TBytes{250, 50, 0});
        bitmap.SetBitCount(bitCount);
        EXPECT_EQ(bitmap.GetPaletteCount(), 1 << bitCount);
        // Going up in depth must carry the colours along, so that the last step still shows what
        // the first reduction chose.
        bitmap.SetBitCount(8);
        bitmap.SetBitCount(24);
        EXPECT_EQ(RowsOf(bitmap), Greys({255, 0}) + nearestToBlue) << bitCount;
    }
}

TEST(DIB, SixteenBitsConvertBetweenTheirFormatsAndToOtherDepths) {
    TDIB bitmap;
    // In 5-5-5 bits 0x7E08 is red 31, green 16, blue 8.
    Load(bitmap, InfoHeader(1, 1, 16) + Words(4, {0x7E08}));
    bitmap.NewPixelFormat = PixelFormat565;
    bitmap.SetBitCount(16);
    // Green gains a bit by repeating its top one: 16 becomes 33, and 31, 33, 8 pack to 0xFC28.
    EXPECT_EQ(RowsOf(bitmap), Words(2, {0xFC28}));
    bitmap.SetBitCount(32);
    // Widening to 8 bits repeats the top bits as well: blue 8 gives 64 + 2, green 33 gives 132 +
    // 2, red 31 gives 255.
    EXPECT_EQ(RowsOf(bitmap), (TBytes{66, 134, 255, 0}));
}

TEST(DIB, AGDIBitmapBringsItsDepthFormatAndColours) {
    const TBytes packedDIBs[] = {
        InfoHeader(2, 1, 4, dcNone, 0, 2) + TBytes{1, 2, 3, 0, 4, 5, 6, 0} + Words(4, {0x10}),
        InfoHeader(2, 1, 16, dcBitFields) + Words(4, {0xF800, 0x7E0, 0x1F, 0x1234FC08}),
        InfoHeader(1, 2, 24) + Words(4, {0x010203, 0x040506}),
    };
    // One bitmap takes all three in turn, so nothing of the previous depth, format or table may
    // linger.
    TDIB bitmap;
    for (const TBytes& packedDIB : packedDIBs) {
        TDIB model;
        Load(model, packedDIB);
        TPicture picture;
        picture.SetGraphic(std::make_unique<TBitmap>(SectionLike(model)));
        bitmap.Assign(&picture);
        EXPECT_EQ(bitmap.Image().Layout(), model.Image().Layout());
        EXPECT_EQ(bitmap.ColorTable(), model.ColorTable());
        EXPECT_EQ(RowsOf(bitmap), RowsOf(model));
    }
    bitmap.Assign(std::make_unique<TPicture>().get());
    EXPECT_TRUE(bitmap.GetEmpty());
}

TEST(DIB, AssigningNothingNotifiesForTheClearAndForTheAssignment) {
    const TDIB other(1, 1, 24);
    TPicture bitmapPicture;
    bitmapPicture.SetGraphic(std::make_unique<TBitmap>(SectionLike(other)));
    const TPicture emptyPicture;
    const struct {
        const char* Name;
        const TPersistent* Source;
        bool Clears;
    } cases[] = {
        {"nil", nullptr, true},
        {"a picture without a graphic", &emptyPicture, true},
        {"a bitmap", &other, false},
        {"a picture of a GDI bitmap", &bitmapPicture, false},
    };
    for (const auto& each : cases) {
        TDIB bitmap(2, 2, 8);
        TEventCounter changes;
        bitmap.OnChange = changes.Event();
        bitmap.Assign(each.Source);
        // A source without a picture counts twice, once for the clearing and once for the
        // assignment itself.
        EXPECT_EQ(changes.Count, each.Clears ? 2 : 1) << each.Name;
        EXPECT_EQ(bitmap.GetEmpty(), each.Clears) << each.Name;
    }
}

TEST(Palettes, EqualTablesShareAHandleUntilTheLastHolderGoes) {
    TPaletteManager manager;
    TColorTable beyond = TwoColors;
    // Only the first two entries count for a palette of two, so this difference in the third must
    // not prevent sharing.
    beyond[2].Red = 1;
    // The same colours in another order must get a handle of their own.
    const TColorTable sameHash{{TwoColors[1], TwoColors[0]}};
    HPALETTE first = manager.CreatePalette(TwoColors, 2);
    HPALETTE second = manager.CreatePalette(beyond, 2);
    // DeletePalette sets its argument to null, so a copy of the handle is kept for the later
    // checks.
    const HPALETTE shared = first;
    EXPECT_EQ(second, shared);
    EXPECT_NE(manager.CreatePalette(sameHash, 2), shared);

    manager.DeletePalette(first);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(ColorTableOf(shared), TwoColors);
    manager.DeletePalette(second);
    // GetObjectType gives 0 for a handle that is no longer valid, so the palette went with its
    // second holder.
    EXPECT_EQ(GetObjectType(shared), 0U);

    auto foreign = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    // This handle did not come from the manager, which therefore leaves both the palette and the
    // variable as they are.
    manager.DeletePalette(foreign);
    EXPECT_NE(foreign, nullptr);
}

TEST(Palettes, ABitmapTakesAPaletteOverUnlessItIsAnotherBitmaps) {
    TDIB first(1, 1, 1);
    EXPECT_EQ(first.GetPalette(), nullptr);
    const RGBQUAD colors[] = {{1, 2, 3, 0}, {4, 5, 6, 0}};
    const HPALETTE given = MakePalette(colors).release();
    first.SetPalette(given);
    // The bitmap has read the colours and deleted the palette that it was given.
    EXPECT_EQ(GetObjectType(given), 0U);

    TDIB second(1, 1, 1);
    // This palette still belongs to the first bitmap, so it must survive; equal colours then give
    // both bitmaps the same handle.
    second.SetPalette(first.GetPalette());
    EXPECT_EQ(second.GetPalette(), first.GetPalette());
    EXPECT_EQ(ColorTableOf(first.GetPalette()), TwoColors);
}
