/*
 * Tests bitmap strips that are cut into cells, the shared scratch bitmap used for painting, and
 * the list that holds a strip as its glyph. A strip's cell count and draw mode decide which part
 * is drawn and how. Scratch bitmaps are borrowed through `TScratchDIB` and given back when it goes
 * out of scope, so the tests depend on nested scopes and on the order of start and shut-down.
 */
#include "bitmaps/Bitmaps.h"
#include "bitmaps/BmpLists.h"
#include "bitmaps/DIBmp_GFX.h"
#include "harness/Allocations.h"
#include "harness/Desktop.h"
#include "toolkit/FormReader.h"

namespace {

// Writes bytes as form data: 0x1A becomes "1A ", and the whole stands between angle brackets.
std::string FormBytes(const TBytes& bytes) {
    std::string text = "<";
    for (const std::uint8_t byte : bytes)
        text += {"0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 15], ' '};
    return text + ">";
}

} // namespace

TEST(Strips, CellsAreGivenByTheirCountOrTheirWidth) {
    TDIBmp strip(90, 10, 8, true);
    // A positive setting is a number of cells, 90 / 2 = 45 wide. A negative one is a width, and -7
    // gives 90 / 7 = 12 whole cells. A negative index is an offset in pixels: -20 starts the cell
    // at 20.
    const struct {
        int ILCount, Count, Index;
        TArea Cell;
    } cases[] = {{2, 2, 1, {45, 0, 45, 10}},
                 {2, 2, -20, {20, 0, 45, 10}},
                 {-7, 12, 3, {21, 0, 7, 10}},
                 {0, 0, 1, {0, 0, 0, 10}}};
    for (const auto& each : cases) {
        strip.SetILCount(each.ILCount);
        EXPECT_EQ(strip.CellCount(), each.Count);
        EXPECT_EQ(strip.CellRect(each.Index), each.Cell);
    }
}

TEST(Strips, ACellIsDrawnInItsModeIfTheDepthFits) {
    // Rows are stored from the bottom, so the half-transparent pixel is at the lower right. Over
    // 100 it gives 64 + 100 * 127 / 255 = 114. Drawn as `dmTransparent` it is copied as it is,
    // giving 64.
    const TBytes alphaDIB = InfoHeader(2, 2, 32) + Words(4, {0, 0x80404040, 0, 0});
    const struct {
        TBytes Strip;
        TDIBmpDrawMode Mode;
        TBytes Expected;
    } cases[] = {
        {CompressedDIB, dmNormal, {100, 20, 100, 10}},       {CompressedDIB, dmBlend, {100, 20, 100, 10}},
        {CompressedDIB, dmTransparent, {100, 20, 100, 100}}, {CompressedDIB, dmAlphaBlend, {100, 20, 100, 10}},
        {alphaDIB, dmAlphaBlend, {100, 100, 100, 114}},      {alphaDIB, dmTransparent, {100, 0, 100, 64}},
    };
    for (const auto& each : cases) {
        TDIBmp strip;
        Load(strip, each.Strip);
        strip.SetILCount(2);
        strip.DrawMode = each.Mode;
        TDIB target;
        SetGreys(target, 2, 2, TBytes(4, 100));
        strip.DrawCell(target, 1, 0, strip.CellRect(1));
        // The difference of the addresses is the number of the failing case.
        EXPECT_EQ(RowsOf(target), Greys(each.Expected)) << &each - cases;
    }
}

TEST(Scratch, TheSharedBitmapIsLentOnceAndResizedOnlyWhenTooSmall) {
    // Without this, the first size could be one left behind by an earlier test.
    DoneBitmaps();
    const auto sizeFor = [](int width, int height) {
        // Returned at the end of the lambda, so the next call can borrow the same bitmap.
        const TScratchDIB scratch(width, height);
        return TPoint{scratch->GetWidth(), scratch->GetHeight()};
    };
    EXPECT_EQ(sizeFor(0, -5), (TPoint{1, 1}));
    EXPECT_EQ(sizeFor(50, 60), (TPoint{50, 60}));
    // A size that cannot be had must leave the old bitmap in place, as the next line checks.
    EXPECT_THROW(GetScratchDIB(1 << 20, 1 << 20), EInvalidGraphic);
    EXPECT_EQ(sizeFor(10, 10), (TPoint{50, 60}));
    // One side too small is enough to resize, and the height then shrinks from 60 to 20.
    EXPECT_EQ(sizeFor(100, 20), (TPoint{100, 20}));

    // While this one is borrowed, further requests get bitmaps of exactly their own size.
    const TScratchDIB outer(1, 1);
    EXPECT_EQ(sizeFor(2, 2), (TPoint{2, 2}));
    EXPECT_EQ(sizeFor(3, 3), (TPoint{3, 3}));
}

TEST(Scratch, PaintingAllocatesNothingAfterTheFirstUse) {
    const TDIBmp strip(90, 10, 24, true);
    const TDIB window(254, 41, 24);
    const auto paint = [&] {
        const TScratchDIB scratch(254, 41);
        strip.DrawCell(*scratch, 0, 0, {0, 0, 45, 10});
        BlendDIB24(strip, {45, 0, 90, 10}, strip, {}, *scratch, {}, 100);
        scratch->DrawLine(2, 0xFFFFFF, 0, 0, 254, 41);
        scratch->GetCanvas().FillRect({0, 0, 5, 5});
        scratch->DrawPart(window.GetMemoryDC(), 0, 0, {0, 0, 254, 41});
    };
    // The first pass may create the scratch bitmap and other lasting objects; the second is the
    // one that is counted.
    paint();
    EXPECT_EQ(CountAllocations(paint), 0U);
}

TEST(Scratch, ShutDownLeavesNoHandleAndNoMemory) {
    const auto run = [] {
        // The inner block ends before the shut-down, so that the bitmaps are given back or
        // destroyed by then.
        InitBitmaps();
        {
            const TScratchDIB outer(4, 4);
            const TScratchDIB inner(4, 4);
            TDIB bitmap(2, 2, 24);
            bitmap.SetBitCount(8);
            bitmap.Draw(outer->GetCanvas(), {0, 0, 4, 4});
            bitmap.Clear();
        }
        DoneBitmaps();
    };
    const auto held = [] { return std::pair(CountGdiObjects(), BytesInUse()); };
    // A first run settles whatever is allocated once and kept, so that the baseline includes it.
    run();
    const auto before = held();
    // Holding a scratch bitmap must change the figures, or the last comparison would prove
    // nothing.
    GetScratchDIB(1, 1);
    EXPECT_NE(held(), before);
    run();
    EXPECT_EQ(held(), before);
}

TEST(BmpList, TheDefaultSizeFollowsEveryGlyphThatIsNotEmpty) {
    TDIBmp strip(176, 10, 8, true);
    strip.SetILCount(2);
    strip.DrawMode = dmTransparent;
    TDIBmpList list;
    list.SetGlyph(&strip);
    EXPECT_EQ(list.Glyph().DrawMode, dmTransparent);
    EXPECT_EQ(std::pair(list.DefaultWidth, list.DefaultHeight), std::pair(88, 10));
    // Four cells make the default width 176 / 4 = 44, and emptying the glyph afterwards does not
    // reset it.
    list.Glyph().SetILCount(4);
    list.SetGlyph(nullptr);
    EXPECT_EQ(std::pair(list.DefaultWidth, list.DefaultHeight), std::pair(44, 10));
}

TEST(BmpList, AFormGivesTheStripAsDataOrAsAFile) {
    // `Glyph.Data` takes the packed DIB alone, `Glyph.DIB` the same bytes behind a file header.
    for (const std::string& glyph :
         {"Glyph.Data = " + FormBytes(CompressedDIB), "Glyph.DIB = " + FormBytes(BMPFile(CompressedDIB))}) {
        TDIBmpList list;
        // `DefaultHeight` comes after the glyph, so its 7 replaces the height taken from the
        // strip.
        TFormReader().Read(list, "TDIBmpList List { Glyph.ILCount = 2 Glyph.DrawMode = dmAlphaBlend " + glyph +
                                     " DefaultHeight = 7 }");
        EXPECT_EQ(RowsOf(list.Glyph()), (TBytes{1, 1, 0, 0}));
        EXPECT_EQ(list.Glyph().DrawMode, dmAlphaBlend);
        EXPECT_EQ(std::pair(list.DefaultWidth, list.DefaultHeight), std::pair(1, 7));
    }
}
