/*
 * Implements a bitmap as a handle on a pixel store that several bitmaps may hold at once. A change
 * of size or depth builds a complete new store and then swaps it in through SetImage, so a failure
 * on the way leaves the old picture. SetImage also brings the clip rectangle, the 16-bit format
 * and the canvas into line with the new store. SetColorTable alters a store in place and therefore
 * calls Unshare first.
 */
#include "bitmaps/DIB.h"

#include "bitmaps/Conversion.h"
#include "bitmaps/DIBSharedImage.h"
#include "bitmaps/PaletteManager.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Picture.h"

#include <algorithm>

namespace {

constexpr int DefaultBitCount = 8;

/// The colours that a picture is mapped to when it is reduced to 1, 4 or 8 bits.
TColorTable ReducedColorTable(int bitCount, TColorTable present) {
    // The three widths add up to the depth: 3 + 3 + 2 for an index of 8 bits, 1 + 2 + 1 for one of
    // 4.
    if (bitCount == 8)
        return MakeFixedPalette(3, 3, 2);
    if (bitCount == 4)
        return MakeFixedPalette(1, 2, 1);
    present[0] = MakeRGBQuad(0, 0, 0);
    present[1] = MakeRGBQuad(255, 255, 255);
    return present;
}

/// Like `MakeDIBLayout`, but a bitmap made with a side of 0 keeps the other side and its depth: it is empty, yet a
/// later `SetWidth`, `SetHeight` or `SetBitCount` grows it from them.
TDIBLayout CreatedLayout(int width, int height, int bitCount) {
    TDIBLayout layout = MakeDIBLayout(width, height, bitCount);
    if (layout.Size() > 0)
        return layout;
    // For 100 by 0, one row is laid out to get the values that follow from width and depth; the
    // height of 0 is put back below.
    if (width > 0)
        layout = MakeDIBLayout(width, 1, bitCount);
    layout.Width = width;
    layout.Height = height;
    layout.BitCount = bitCount;
    return layout;
}

TDIBLayout LayoutOf(const TBitmap& bitmap) {
    const DIBSECTION description = bitmap.Description();
    const int bitCount = description.dsBm.bmBitsPixel;
    const DWORD* masks = description.dsBitfields;
    const bool hasMasks = bitCount == 16 && masks[0] != 0;
    return MakeDIBLayout(bitmap.GetWidth(), bitmap.GetHeight(), bitCount,
                         hasMasks ? PixelFormatFromMasks(masks[0], masks[1], masks[2]) : DefaultPixelFormat(bitCount));
}

} // namespace

TDIB::TDIB() : image_(EmptyDIBImage()) {
    UpdateFields();
}

TDIB::TDIB(int width, int height, int bitCount, bool memoryImage)
    : image_(TDIBSharedImage::NewImage(CreatedLayout(width, height, bitCount), {}, memoryImage)) {
    UpdateFields();
    PaletteModified = true;
}

TDIB::~TDIB() = default;

int TDIB::GetWidth() const {
    return image_->Layout().Width;
}

int TDIB::GetHeight() const {
    return image_->Layout().Height;
}

int TDIB::BitCount() const {
    return image_->Layout().BitCount;
}

int TDIB::RowBytes() const {
    return image_->Layout().RowBytes;
}

int TDIB::Size() const {
    return image_->Layout().Size();
}

const TPixelFormatRec& TDIB::PixelFormat() const {
    return image_->Layout().PixelFormat;
}

int TDIB::GetPaletteCount() const {
    return image_->Layout().PaletteCount();
}

int TDIB::GetBitmapInfoSize() const {
    return image_->BitmapInfoSize();
}

// Does not notify; that is left to the caller. If the store is already the present one, ClipRect
// and NewPixelFormat keep their values.
void TDIB::SetImage(std::shared_ptr<TDIBSharedImage> image) {
    if (image == image_)
        return;
    image_ = std::move(image);
    UpdateFields();
}

void TDIB::UpdateFields() {
    NewPixelFormat = PixelFormat();
    ClipRect = image_->Layout().Bounds();
    // The canvas would otherwise keep the device context of the old store, which may be gone. For
    // a memory image the handle becomes null.
    if (canvas_)
        canvas_->SetHandle(image_->DC());
}

void TDIB::Clear() {
    SetImage(EmptyDIBImage());
    Changed();
}

TDIBLayout TDIB::NextLayout(int width, int height, int bitCount) const {
    // UpdateFields resets NewPixelFormat to the current format, so going from 24 to 16 bits needs
    // a format set since the last change of pixels.
    return MakeDIBLayout(width, height, bitCount, bitCount == 16 ? NewPixelFormat : PixelFormat888);
}

void TDIB::SetImageSize(int width, int height, int bitCount) {
    if (width < 1 || height < 1) {
        Clear();
        return;
    }
    const TDIBLayout layout = NextLayout(width, height, bitCount);
    if (layout == image_->Layout())
        return;
    // The colours and the kind of store carry over. A cleared bitmap holds the common empty store,
    // a memory image, and so grows into a memory image.
    SetImage(TDIBSharedImage::NewImage(layout, ColorTable(), image_->IsMemoryImage()));
    PaletteModified = true;
}

// A missing height counts as 1: on a cleared bitmap SetWidth(40) gives 40 by 1 at 8 bits, and
// SetHeight(30) then makes it 40 by 30.
void TDIB::SetWidth(int value) {
    if (value < 1)
        Clear();
    else
        SetImageSize(value, std::max(GetHeight(), 1), GetEmpty() ? DefaultBitCount : BitCount());
}

void TDIB::SetHeight(int value) {
    if (value < 1)
        Clear();
    else
        SetImageSize(std::max(GetWidth(), 1), value, GetEmpty() ? DefaultBitCount : BitCount());
}

void TDIB::SetBitCount(int value) {
    if (value < 1)
        Clear();
    else if (GetEmpty())
        SetImageSize(std::max(GetWidth(), 1), std::max(GetHeight(), 1), value);
    else
        ConvertBitCount(value);
}

void TDIB::ConvertBitCount(int bitCount) {
    if (GetEmpty())
        return;
    const TDIBLayout layout = NextLayout(GetWidth(), GetHeight(), bitCount);
    if (layout == image_->Layout())
        return;

    const bool indexed = layout.PaletteCount() > 0;
    // Matching colours to a smaller table is left to GDI, so the target must be a section with a
    // device context, and its table must be set before the drawing.
    if (indexed && bitCount < BitCount()) {
        auto section = TDIBSharedImage::NewImage(layout, {}, false);
        section->SetColorTable(ReducedColorTable(bitCount, ColorTable()));
        Render(*this, std::move(section));
        return;
    }

    const TDIBSharedImage& source = UncompressedImage();
    auto image = TDIBSharedImage::NewImage(layout, source.ColorTable(), source.IsMemoryImage());
    // The rows are read directly below, so queued GDI drawing must be finished. SetImage comes
    // after the copy because it may destroy `source`.
    source.Flush();
    if (indexed)
        CopyIndexedPixels(source.Pixels(), image->Pixels());
    else
        CopyToDirectPixels(source.Pixels(), source.ColorTable(), image->Pixels());
    SetImage(std::move(image));
    PaletteModified = true;
}

const TColorTable& TDIB::ColorTable() const {
    return image_->ColorTable();
}

void TDIB::SetColorTable(const TColorTable& table) {
    // The table may be our own, which goes with the store.
    const TColorTable colors = table;
    // Without this, other bitmaps that share the store would change colour too.
    Unshare(true);
    image_->SetColorTable(colors);
    PaletteModified = true;
}

HPALETTE TDIB::GetPalette() const {
    return image_->GetPalette();
}

void TDIB::SetPalette(HPALETTE value) {
    // Another bitmap's palette is not the caller's to give away.
    const TUniquePalette taken(PaletteManager().Owns(value) ? nullptr : value);
    SetColorTable(ColorTableOf(value));
}

// TDIB is tested first because it is also a TGraphic and would otherwise be drawn instead of
// shared.
void TDIB::Assign(const TPersistent* source) {
    if (const auto* dib = dynamic_cast<const TDIB*>(source))
        SetImage(dib->image_);
    else if (const auto* picture = dynamic_cast<const TPicture*>(source))
        AssignGraphic(picture->Graphic());
    else if (const auto* graphic = dynamic_cast<const TGraphic*>(source); graphic || !source)
        AssignGraphic(graphic);
    else
        TGraphic::Assign(source);
    Changed();
}

void TDIB::AssignGraphic(const TGraphic* source) {
    if (!source) {
        // Clearing has its own change, which comes before the assignment's.
        Clear();
    } else if (source->GetEmpty()) {
        // Not Clear, which would notify once more before Assign does.
        SetImage(EmptyDIBImage());
    } else if (const auto* bitmap = dynamic_cast<const TBitmap*>(source)) {
        Render(*bitmap, TDIBSharedImage::NewImage(LayoutOf(*bitmap), ColorTableOf(bitmap->GetPalette()), false));
    } else {
        const TDIBLayout layout = MakeDIBLayout(source->GetWidth(), source->GetHeight(), 24);
        Render(*source, TDIBSharedImage::NewImage(layout, ColorTable(), false));
    }
}

/// Draws `source` into a new DIB section, which then becomes the store.
void TDIB::Render(const TGraphic& source, std::shared_ptr<TDIBSharedImage> section) {
    TCanvas canvas;
    canvas.SetHandle(section->DC());
    source.Draw(canvas, section->Layout().Bounds());
    // Drawing must be finished before anyone reads the rows by address. The old store is still in
    // place until SetImage, so a bitmap can be its own source.
    section->Flush();
    SetImage(std::move(section));
    PaletteModified = true;
}

void TDIB::Unshare(bool memoryImage) {
    // A section never becomes a memory image here, even with `memoryImage` set. The store is
    // replaced if it is shared, compressed, or in memory when a section is wanted.
    const bool staysInMemory = memoryImage && image_->IsMemoryImage();
    if (image_.use_count() > 1 || image_->IsCompressed() || staysInMemory != image_->IsMemoryImage())
        SetImage(image_->Decompress(staysInMemory));
}

// Run-length data counts as a memory image and is unpacked as well. A section that is shared stays
// shared.
void TDIB::UseDIBSection() {
    if (image_->IsMemoryImage())
        SetImage(image_->Decompress(false));
}

void TDIB::UseMemoryImage() {
    if (!image_->IsMemoryImage())
        SetImage(image_->Duplicate(true));
}

// Bypasses SetImage: the layout is the same and neither store has a device context, so no field
// needs an update. Other holders keep the run-length data.
TDIBSharedImage& TDIB::UncompressedImage() const {
    if (image_->IsCompressed())
        image_ = image_->Decompress(true);
    return *image_;
}

TPixelView TDIB::Pixels() const {
    return UncompressedImage().Pixels();
}

std::uint8_t* TDIB::GetBits() const {
    image_->Flush();
    return Pixels().Bits;
}

std::uint8_t* TDIB::GetScanLine(int y) const {
    image_->Flush();
    return Pixels().ScanLine(y);
}
