// The members of TDIB that load and save it.

#include "bitmaps/DIB.h"

#include "bitmaps/DIBSharedImage.h"
#include "bitmaps/GlobalMemoryStream.h"
#include "bitmaps/TGAFormat.h"
#include "runtime/ScopeExit.h"
#include "support/AllTools.h"
#include "toolkit/Filer.h"
#include "toolkit/PNGObject.h"
#include "toolkit/Picture.h"

#include <algorithm>

namespace {

/// Set while a picture loads a file for a bitmap. The graphic that the picture makes for ".dib" is a strip, which
/// would hand the file to a picture again; it reads the file as the BMP file that it is. Window thread only.
bool pictureLoading = false;

/// Scales by 256 rather than 255, to match `AlphaRow32On24`, whose sums then stay within a byte.
void CopyPremultiplied(const TPNGObject& png, const TPixelView& target) {
    std::uint8_t* bytes = target.Bits;
    for (const RGBQUAD pixel : png.Pixels()) {
        const std::uint8_t alpha = pixel.rgbReserved;
        for (const int channel : {pixel.rgbBlue, pixel.rgbGreen, pixel.rgbRed})
            *bytes++ = channel * alpha >> 8;
        *bytes++ = alpha;
    }
}

} // namespace

void TDIB::LoadFromFile(const std::string& fileName) {
    const std::string extension = UpperFileExt(fileName);
    if (extension == ".PNG") {
        LoadPNG(fileName);
    } else if (extension == ".TGA") {
        LoadTGA(fileName);
    } else if (extension == ".BMP" || pictureLoading) {
        TGraphic::LoadFromFile(fileName);
    } else {
        pictureLoading = true;
        const TScopeExit loaded([] { pictureLoading = false; });
        TPicture picture;
        picture.LoadFromFile(fileName);
        Assign(picture.Graphic());
        UseMemoryImage();
    }
}

void TDIB::LoadPNG(const std::string& fileName) {
    TPNGObject png;
    png.LoadFromFile(fileName);
    if (png.BitDepth() != 8 || png.ColorType() != pctTrueColorAlpha) {
        Assign(&png);
        UseMemoryImage();
        return;
    }
    auto image = TDIBSharedImage::NewImage(MakeDIBLayout(png.GetWidth(), png.GetHeight(), 32), ColorTable(), true);
    CopyPremultiplied(png, image->Pixels());
    SetImage(std::move(image));
    PaletteModified = true;
}

void TDIB::LoadTGA(const std::string& fileName) {
    Clear();
    TFileStream file(fileName);
    auto image = TDIBSharedImage::NewImage(ReadTGAHeader(file), {}, true);
    ReadTGARows(file, image->Pixels());
    SetImage(std::move(image));
    PaletteModified = true;
}

void TDIB::LoadFromStream(TStream& stream) {
    if (stream.Remaining() == 0)
        return;
    ReadBMPFileHeader(stream);
    ReadData(stream);
}

void TDIB::SaveToStream(TStream& stream) const {
    if (GetEmpty())
        return;
    WriteBMPFileHeader(stream, image_->BitmapInfoSize(), image_->Data().size());
    WriteData(stream);
}

void TDIB::ReadData(TStream& stream) {
    SetImage(TDIBSharedImage::ReadDIBData(stream, image_->IsMemoryImage()));
    Changed();
}

void TDIB::WriteData(TStream& stream) const {
    if (GetEmpty())
        return;
    image_->Flush();
    stream.Write(image_->BitmapInfo(), image_->BitmapInfoSize());
    stream.Write(image_->Data().data(), image_->Data().size());
}

void TDIB::LoadFromClipboardFormat(UINT, HGLOBAL data, HPALETTE) {
    TGlobalMemoryStream stream(data);
    ReadData(stream);
}

TClipboardData TDIB::SaveToClipboardFormat() const {
    TMemoryStream stream;
    WriteData(stream);
    TUniqueGlobal block(GlobalAlloc(GHND, stream.Bytes().size()));
    if (!block)
        throw std::bad_alloc();
    // A block of no bytes cannot be locked.
    if (void* bytes = GlobalLock(block.get())) {
        std::ranges::copy(stream.Bytes(), static_cast<std::uint8_t*>(bytes));
        GlobalUnlock(block.get());
    }
    return {CF_DIB, std::move(block), nullptr};
}

void TDIB::DefineProperties(TFiler& filer) {
    TGraphic::DefineProperties(filer);
    filer.Binary("DIB", Bind<&TDIB::LoadFromStream>(this));
}
