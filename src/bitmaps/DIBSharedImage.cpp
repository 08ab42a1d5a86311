/*
 * Makes, copies and reads the pixel stores that bitmaps share. The constructor fills in the bitmap
 * header and the colours, and the factory functions then attach plain memory, a DIB section or
 * run-length data. The same header serves GDI and saved files. Colours are held twice, in the
 * table and behind the header, and a palette is made from them only when it is asked for after a
 * change.
 */
#include "bitmaps/DIBSharedImage.h"

#include "bitmaps/PaletteManager.h"
#include "bitmaps/RunLength.h"
#include "runtime/ProcessWide.h"

#include <algorithm>

namespace {

using TRef = TDIBSharedImage::TRef;

struct TEmptyImage {
    TRef Image = TDIBSharedImage::NewImage({}, {}, true);
};

constinit TProcessWide<TEmptyImage> emptyImage;

} // namespace

TDIBSharedImage::TDIBSharedImage(const TDIBLayout& layout, const TColorTable& colorTable, bool memoryImage)
    : pixels_{layout}, memoryImage_(memoryImage) {
    BITMAPINFOHEADER& header = info_.Header;
    header.biSize = sizeof header;
    header.biWidth = layout.Width;
    // A negative height tells GDI that the top row comes first.
    header.biHeight = -layout.Height;
    header.biPlanes = 1;
    header.biBitCount = layout.BitCount;
    header.biSizeImage = layout.Size();
    // With bit fields the three masks stand where colours would. StoreColorTable below writes no
    // entries at these depths, so the masks survive.
    if (layout.BitCount == 16 || layout.BitCount == 32) {
        header.biCompression = dcBitFields;
        info_.MasksOrColors = {layout.PixelFormat.RMask, layout.PixelFormat.GMask, layout.PixelFormat.BMask};
    }
    StoreColorTable(colorTable);
}

TDIBSharedImage::~TDIBSharedImage() {
    ReleasePalette();
}

TRef TDIBSharedImage::NewImage(const TDIBLayout& layout, const TColorTable& colorTable, bool memoryImage) {
    TRef image(new TDIBSharedImage(layout, colorTable, memoryImage));
    if (memoryImage) {
        image->memory_.resize(layout.Size());
        image->pixels_.Bits = image->memory_.data();
    } else if (layout.Size() > 0) {
        // An empty layout gets no section, as GDI cannot make one without pixels; its device
        // context and address stay null.
        image->CreateSection();
    }
    return image;
}

TRef TDIBSharedImage::NewCompressed(const TDIBLayout& layout, const TColorTable& colorTable,
                                    std::vector<std::uint8_t> data) {
    TRef image(new TDIBSharedImage(layout, colorTable, true));
    BITMAPINFOHEADER& header = image->info_.Header;
    // Run-length bitmaps run from the bottom row up, hence the positive height. The size is that
    // of the codes, not of the unpacked rows.
    header.biHeight = layout.Height;
    header.biCompression = layout.BitCount == 8 ? dcRLE8 : dcRLE4;
    header.biSizeImage = data.size();
    image->memory_ = std::move(data);
    return image;
}

void TDIBSharedImage::CreateSection() {
    void* bits = nullptr;
    dc_.reset(CreateCompatibleDC(nullptr));
    section_.reset(CreateDIBSection(DC(), BitmapInfo(), DIB_RGB_COLORS, &bits, nullptr, 0));
    // Both results are tested only here, after both calls. On a throw, whatever was made is freed
    // along with the image.
    if (!dc_ || !section_)
        throw EOutOfResources("DIB cannot be made");
    SelectObject(DC(), section_.get());
    pixels_.Bits = static_cast<std::uint8_t*>(bits);
}

TRef TDIBSharedImage::ReadDIBData(TStream& stream, bool memoryImage) {
    const TDIBHeader header = ReadDIBHeader(stream);
    // Run-length data is kept packed and in memory, whatever `memoryImage` asks for.
    if (header.IsCompressed()) {
        std::vector<std::uint8_t> data(header.DataSize);
        stream.ReadBuffer(data.data(), data.size());
        return NewCompressed(header.Layout, header.ColorTable, std::move(data));
    }
    TRef image = NewImage(header.Layout, header.ColorTable, memoryImage);
    ReadDIBRows(stream, header, image->pixels_);
    return image;
}

TRef TDIBSharedImage::Duplicate(bool memoryImage) const {
    if (IsCompressed())
        return NewCompressed(Layout(), colorTable_, memory_);
    TRef copy = NewImage(Layout(), colorTable_, memoryImage);
    // Queued drawing has to reach the rows before they are copied.
    Flush();
    std::ranges::copy(Data(), copy->pixels_.Bits);
    return copy;
}

TRef TDIBSharedImage::Decompress(bool memoryImage) const {
    if (!IsCompressed())
        return Duplicate(memoryImage);
    TRef copy = NewImage(Layout(), colorTable_, memoryImage);
    if (Compression() == dcRLE8)
        DecodeRLE8(memory_, copy->pixels_);
    else
        DecodeRLE4(memory_, copy->pixels_);
    return copy;
}

std::span<const std::uint8_t> TDIBSharedImage::Data() const {
    return {memoryImage_ ? memory_.data() : pixels_.Bits, info_.Header.biSizeImage};
}

void TDIBSharedImage::Flush() const {
    if (section_)
        GdiFlush();
}

int TDIBSharedImage::BitmapInfoSize() const {
    if (Layout().Size() == 0)
        return 0;
    // At 16 bits the result is 40 + 3 * 4 = 52 bytes, at 24 bits the bare 40, and with 256 colours
    // 1064.
    const int entries = Compression() == dcBitFields ? 3 : Layout().PaletteCount();
    return sizeof info_.Header + entries * sizeof(std::uint32_t);
}

void TDIBSharedImage::StoreColorTable(const TColorTable& table) {
    colorTable_ = table;
    for (int i = 0; i < Layout().PaletteCount(); ++i)
        info_.MasksOrColors[i] = std::bit_cast<std::uint32_t>(table[i]);
}

void TDIBSharedImage::SetColorTable(const TColorTable& table) {
    StoreColorTable(table);
    paletteStale_ = true;
    // The section took its own copy of the colours when it was created, so GDI would go on using
    // the old ones.
    if (section_ && Layout().PaletteCount() > 0)
        SetDIBColorTable(DC(), 0, Layout().PaletteCount(), BitmapInfo()->bmiColors);
}

HPALETTE TDIBSharedImage::GetPalette() {
    if (paletteStale_ && Layout().PaletteCount() > 0) {
        // The palette given out earlier goes back to the manager here, so callers must not keep
        // its handle past a change of colours.
        ReleasePalette();
        palette_ = PaletteManager().CreatePalette(colorTable_, Layout().PaletteCount());
        paletteStale_ = false;
    }
    return palette_;
}

void TDIBSharedImage::ReleasePalette() {
    if (palette_)
        PaletteManager().DeletePalette(palette_);
}

const TRef& EmptyDIBImage() {
    return emptyImage.Get().Image;
}

void FreeEmptyDIBImage() {
    emptyImage.Reset();
}
