/*
 * Runs loading and saving through real temporary files and clipboard data, from the choice of
 * loader by extension down to the resulting pixels. LoadFile writes given bytes to disk and lets a
 * bitmap or picture read them back, and Saved collects what a bitmap writes. Tests that need
 * strips in pictures call InitBitmaps first and DoneBitmaps at the end, because that registration
 * is shared by the whole process. Failed loads are checked for their message and for what they
 * leave behind.
 */
#include "bitmaps/Bitmaps.h"
#include "harness/ToolkitTest.h"
#include "runtime/ScopeExit.h"
#include "toolkit/PNGObject.h"
#include "toolkit/Picture.h"

#include <objbase.h>

#include <optional>
#include <thread>

namespace {

/// Loads the bytes into a bitmap or a picture from a file with that extension.
void LoadFile(auto& target, const std::string& extension, const TBytes& bytes) {
    // The process id keeps test processes that run at the same time from using each other's file.
    const std::string name = testing::TempDir() + "bitmaps" + std::to_string(GetCurrentProcessId()) + extension;
    // Declared before the load, so the file is deleted even when LoadFromFile throws.
    const TScopeExit remove([&] { DeleteFileA(name.c_str()); });
    // The stream is a temporary, so the file is closed at the end of this statement, before it is
    // opened for reading.
    TFileStream(name, fmCreate).Write(bytes.data(), bytes.size());
    target.LoadFromFile(name);
}

TBytes Saved(const TDIB& bitmap) {
    TMemoryStream stream;
    bitmap.SaveToStream(stream);
    return {stream.Bytes().begin(), stream.Bytes().end()};
}

// The same picture in each format: one column, the bytes 1 2 3 above 4 5 6.
const TBytes Column{1, 2, 3, 4, 5, 6};
// The lower row comes first and each row of 3 bytes is padded to 4.
const TBytes ColumnBMP = BMPFile(InfoHeader(1, 2, 24) + TBytes{4, 5, 6, 0, 1, 2, 3, 0});
// PNG stores red, green, blue from the top, so the bytes of each pixel are reversed.
const TBytes ColumnPNG = PNGFile(1, 8, pctTrueColor, {{3, 2, 1}, {6, 5, 4}});
// The lower row comes first here too, but TGA rows have no padding.
const TBytes ColumnTGA = TGAHeader(1, 2, 24) + TBytes{4, 5, 6, 1, 2, 3};

} // namespace

TEST(Files, TheExtensionChoosesTheLoaderAndASharingBitmapIsLeftAlone) {
    InitBitmaps();
    const TScopeExit done(DoneBitmaps);
    // A picture brings a strip of its own, with one cell drawn plainly; only a BMP file keeps the kind of store.
    const struct {
        std::string Extension;
        TBytes Bytes;
        bool ThroughPicture;
        bool MemoryImage;
    } cases[] = {
        {".bmp", ColumnBMP, false, false},
        {".DIB", ColumnBMP, true, true},
        {".Png", ColumnPNG, false, true},
        {".tga", ColumnTGA, false, true},
    };
    for (const auto& each : cases) {
        const TDIB other(1, 2, 24);
        TDIBmp bitmap;
        // The loaded picture has the same shape as this shared store, so a loader that filled it
        // in place would change the other bitmap as well.
        bitmap.Assign(&other);
        bitmap.SetILCount(2);
        bitmap.DrawMode = dmTransparent;
        LoadFile(bitmap, each.Extension, each.Bytes);
        EXPECT_EQ(RowsOf(bitmap), Column) << each.Extension;
        EXPECT_EQ(bitmap.Image().IsMemoryImage(), each.MemoryImage) << each.Extension;
        EXPECT_EQ(bitmap.ILCount(), each.ThroughPicture ? 1 : 2) << each.Extension;
        EXPECT_EQ(bitmap.DrawMode, each.ThroughPicture ? dmNormal : dmTransparent) << each.Extension;
        EXPECT_EQ(RowsOf(other), TBytes(6)) << each.Extension;
    }
}

TEST(Files, SavingWritesTheHeadersAndTheRowsFromTheTop) {
    // The offset is 14 bytes of file header, 40 of info header and then the colours or masks: 54 +
    // 2 * 4 = 62 for 1 bit, 54 + 3 * 4 = 66 with masks, 54 + 16 * 4 = 118 for 4 bits.
    const auto fileHeader = [](int size, int offset) { return TBytes{'B', 'M'} + Words(4, {size, 0, offset}); };
    const TBytes files[] = {
        {},
        fileHeader(62, 54) + InfoHeader(1, -2, 24, dcNone, 8) + Words(4, {0x010203, 0x040506}),
        fileHeader(66, 62) + InfoHeader(1, -1, 1, dcNone, 4) + Words(4, {0x010203, 0x040506, 0x80}),
        fileHeader(70, 66) + InfoHeader(2, -1, 16, dcBitFields, 4) + Words(4, {0xF800, 0x7E0, 0x1F, 0x12345678}),
        fileHeader(70, 66) + InfoHeader(1, -1, 32, dcBitFields, 4) + Words(4, {0xFF0000, 0xFF00, 0xFF, 0x12345678}),
        fileHeader(122, 118) + InfoHeader(2, 1, 4, dcRLE4, 4) + TBytes(64) + TBytes{2, 0x12, 0, 1},
    };
    // Each file is already in the form that saving writes, so it must come back byte for byte.
    // Uncompressed rows have a negative height, run-length data keeps its encoding and a positive
    // one, and an empty bitmap writes nothing.
    for (const TBytes& file : files) {
        for (const bool memoryImage : {false, true}) {
            TDIB bitmap(0, 0, 24, memoryImage);
            LoadFile(bitmap, ".bmp", file);
            EXPECT_EQ(Saved(bitmap), file);
        }
    }
}

TEST(Files, ABadFileKeepsTheOldPictureAndLeaksNoHandle) {
    const auto cut = [](const TBytes& bytes, int size) { return TBytes(bytes.begin(), bytes.begin() + size); };
    const std::string badPNG = "PNG is invalid";
    // An empty .bmp is no error and changes nothing, yet a file header with nothing after it is
    // refused. Cutting at 60 leaves 6 of the 8 pixel bytes. 46340 * 46340 still fits in 31 bits,
    // but two bytes of run-length data are not accepted for so large a picture.
    const struct {
        std::string Extension;
        TBytes Bytes;
        std::string Message;
    } cases[] = {
        {".bmp", {}, ""},
        {".bmp", cut(ColumnBMP, 13), BadDIB},
        {".bmp", cut(ColumnBMP, 14), BadDIB},
        {".bmp", cut(ColumnBMP, 60), ShortRead},
        {".bmp", ColumnPNG, BadDIB},
        {".bmp", BMPFile(InfoHeader(46340, 46340, 8, dcRLE8, 2) + TBytes(1024) + TBytes{0, 1}), BadDIB},
        {".bmp", BMPFile(InfoHeader(1, 1, 0, 4) + TBytes(8)), "Bitcount in invalid (0)"},
        {".bmp", BMPFile(InfoHeader(1, 1, 0, 5) + TBytes(8)), "Bitcount in invalid (0)"},
        {".bmp", BMPFile(InfoHeader(1, 1, 24, 5) + TBytes(8)), BadDIB},
        {".png", {}, badPNG},
        {".png", ColumnBMP, badPNG},
        {".png", cut(ColumnPNG, 50), badPNG},
        {".png", PNGFile(500'000'000, 8, pctTrueColorAlpha, {{0}}), badPNG},
        {".jpeg", ColumnBMP, "Unknown picture file extension (.jpeg)"},
    };
    TDIB bitmap;
    LoadFile(bitmap, ".png", ColumnPNG);
    bitmap.UseDIBSection();
    TEventCounter changes;
    bitmap.OnChange = changes.Event();
    // Counted after the first load and the change of store, so only handles left over by the
    // failures can make a difference.
    const int handles = CountGdiObjects();
    for (const auto& each : cases)
        EXPECT_EQ(MessageOf([&] { LoadFile(bitmap, each.Extension, each.Bytes); }), each.Message) << &each - cases;
    EXPECT_THROW(bitmap.LoadFromFile("missing.png"), EFOpenError);
    EXPECT_THROW(bitmap.LoadFromClipboardFormat(CF_DIB, nullptr, nullptr), EReadError);
    EXPECT_EQ(RowsOf(bitmap), Column);
    EXPECT_EQ(changes.Count, 0);
    EXPECT_EQ(CountGdiObjects(), handles);

    // A short TGA file empties the bitmap instead of keeping the old picture, so this comes after
    // the checks above.
    EXPECT_THROW(LoadFile(bitmap, ".tga", cut(ColumnTGA, 20)), EReadError);
    EXPECT_TRUE(bitmap.GetEmpty());
}

TEST(Files, OnlyEightBitTrueColourPNGsKeepTheirAlpha) {
    const TBytes palette = PNGChunk("PLTE", {3, 2, 1, 200, 100, 50}) + PNGChunk("tRNS", {255, 0});
    // With 8-bit alpha the colours are multiplied and divided by 256: 255 at alpha 128 gives 127,
    // and at 255 gives 254. The other kinds are blended onto black in 24 bits, where grey 200 at
    // alpha 51 gives 200 * 51 / 255 = 40.
    const struct {
        TBytes File;
        int BitCount;
        TBytes Rows;
    } cases[] = {
        {PNGFile(1, 8, pctTrueColorAlpha, {{255, 64, 0, 128}, {10, 0, 0, 0}, {255, 0, 0, 255}}),
         32,
         {0, 32, 127, 128, 0, 0, 0, 0, 0, 0, 254, 255}},
        {PNGFile(1, 16, pctTrueColorAlpha, {{255, 255, 0, 0, 0, 0, 128, 128}}), 24, {0, 0, 128}},
        {PNGFile(2, 8, pctGreyAlpha, {{200, 255, 200, 51}}), 24, Greys({200, 40})},
        {PNGFile(3, 2, pctGrey, {{0b11'01'00'00}}), 24, Greys({255, 85, 0})},
        {PNGFile(2, 1, pctPalette, {{0b01'000000}}, palette), 24, {1, 2, 3, 0, 0, 0}},
    };
    TDIB bitmap;
    for (const auto& each : cases) {
        LoadFile(bitmap, ".png", each.File);
        EXPECT_EQ(bitmap.BitCount(), each.BitCount) << &each - cases;
        EXPECT_EQ(RowsOf(bitmap), each.Rows) << &each - cases;
    }
}

TEST(Files, PNGsLoadInAnyApartmentAndLeaveItAsItWas) {
    const auto apartment = [] {
        APTTYPE type = APTTYPE_CURRENT;
        APTTYPEQUALIFIER qualifier{};
        // The call fails on a thread without COM, and APTTYPE_CURRENT then serves as the mark for
        // no apartment.
        return SUCCEEDED(CoGetApartmentType(&type, &qualifier)) ? type : APTTYPE_CURRENT;
    };
    const std::optional<COINIT> modes[] = {std::nullopt, COINIT_APARTMENTTHREADED, COINIT_MULTITHREADED};
    for (const std::optional<COINIT> mode : modes) {
        // COM is initialised per thread, so each mode gets a fresh one.
        std::thread([&] {
            if (mode)
                CoInitializeEx(nullptr, *mode);
            const APTTYPE before = apartment();
            TPNGObject png;
            // The data is one pixel for a width of 9. The failing load must leave the apartment as
            // it was, just like the good one after it.
            EXPECT_THROW(LoadFile(png, ".png", PNGFile(9, 8, pctTrueColor, {{0}})), EInvalidGraphic);
            EXPECT_NO_THROW(LoadFile(png, ".png", ColumnPNG));
            EXPECT_EQ(apartment(), before);
            if (mode)
                CoUninitialize();
            // One CoUninitialize must be enough to leave the apartment; an initialisation left
            // over from loading would keep it open.
            EXPECT_EQ(apartment(), APTTYPE_CURRENT);
        }).join();
    }
}

TEST(Files, PicturesKnowStripsFromStartUpToShutDown) {
    // Declared outside the block, so the data outlives the registration and can be offered again
    // after DoneBitmaps.
    TClipboardData clipboard;
    {
        InitBitmaps();
        TPicture picture;
        LoadFile(picture, ".Dib", ColumnBMP);
        clipboard = picture.Graphic()->SaveToClipboardFormat();
        EXPECT_EQ(clipboard.Format, UINT{CF_DIB});

        TPicture pasted;
        pasted.LoadFromClipboardFormat(clipboard.Format, clipboard.Data.get(), clipboard.Palette);
        EXPECT_EQ(RowsOf(dynamic_cast<TDIBmp&>(*pasted.Graphic())), Column);
        // Pasting must unlock the memory, which still belongs to the clipboard data.
        EXPECT_EQ(GlobalFlags(clipboard.Data.get()) & GMEM_LOCKCOUNT, 0U);
    }
    // Both the extension and the clipboard format are unknown to pictures from here on, though the
    // data itself is still good.
    DoneBitmaps();
    TPicture picture;
    EXPECT_THROW(LoadFile(picture, ".dib", ColumnBMP), EInvalidGraphic);
    EXPECT_THROW(picture.LoadFromClipboardFormat(CF_DIB, clipboard.Data.get(), nullptr), EInvalidGraphic);
}

TEST(Files, AnyOtherExtensionGoesThroughTheRegisteredFormats) {
    TPicture::RegisterFileFormat("skin", "Skin", NewGraphic<TPNGObject>);
    // The registration is global, so it is removed even if the load throws.
    const TScopeExit unregister([] { TPicture::UnregisterGraphicClass(NewGraphic<TPNGObject>); });
    TDIB bitmap;
    LoadFile(bitmap, ".skin", ColumnPNG);
    EXPECT_EQ(RowsOf(bitmap), Column);
    EXPECT_TRUE(bitmap.Image().IsMemoryImage());
}
