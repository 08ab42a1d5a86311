// Reads any bytes as a BMP and as a TGA file, then converts, blends and draws on what comes out. Reading may fail, but
// only by one of our own exceptions; nothing may touch a byte outside its pixels.

#include "bitmaps/BMPFormat.h"
#include "bitmaps/Blending.h"
#include "bitmaps/Conversion.h"
#include "bitmaps/Lines.h"
#include "bitmaps/RunLength.h"
#include "bitmaps/TGAFormat.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

namespace {

/// A few bytes of run-length data can describe a huge picture, which would only slow the search.
constexpr std::int64_t MaxPixels = 64 * 64;

/// Pixels in a block of exactly their size.
struct TImage {
    explicit TImage(const TDIBLayout& layout) : Memory(layout.Size()), View{layout, Memory.data()} {}

    std::vector<std::uint8_t> Memory;
    TPixelView View;
};

bool IsSmall(const TDIBLayout& layout) {
    return std::int64_t{layout.Width} * layout.Height <= MaxPixels;
}

TImage InDirectColor(const TPixelView& source, const TColorTable& colors, int bitCount) {
    TImage image(MakeDIBLayout(source.Width, source.Height, bitCount));
    CopyToDirectPixels(source, colors, image.View);
    return image;
}

/// The picture must look the same whether it reaches 24 bits directly or by way of a wider depth.
void CheckDetour(const TPixelView& picture, const TColorTable& colors, const TImage& direct) {
    const bool indexed = picture.PaletteCount() > 0;
    const TImage wider(MakeDIBLayout(picture.Width, picture.Height, indexed ? 8 : 32));
    if (indexed)
        CopyIndexedPixels(picture, wider.View);
    else
        CopyToDirectPixels(picture, colors, wider.View);
    if (InDirectColor(wider.View, colors, 24).Memory != direct.Memory)
        std::abort();
}

void Use(const TPixelView& picture, const TColorTable& colors, FuzzedDataProvider& choices) {
    const TImage target = InDirectColor(picture, colors, 24);
    CheckDetour(picture, colors, target);

    const auto place = [&] {
        return choices.ConsumeBool() ? choices.ConsumeIntegral<int>() : choices.ConsumeIntegralInRange(-8, 40);
    };
    const TRect rect{place(), place(), place(), place()};
    const TPoint point{place(), place()};
    AlphaDraw32On24(picture, rect, target.View, point);
    PaletteDraw8On24(picture, rect, target.View, point, colors, place());
    BlendDIB24(target.View, rect, target.View, {place(), place()}, target.View, point, place());

    const auto coordinate = [&] { return static_cast<float>(place()) / 3; };
    const float ends[] = {coordinate(), coordinate(), coordinate(), coordinate()};
    for (const int width : {1, 2})
        DrawLine24(target.View, rect, width, 0xB9E4EE, ends[0], ends[1], ends[2], ends[3]);
}

void ReadBMP(TMemoryStream& stream, FuzzedDataProvider& choices) {
    ReadBMPFileHeader(stream);
    const TDIBHeader header = ReadDIBHeader(stream);
    if (!IsSmall(header.Layout))
        return;
    const TImage image(header.Layout);
    if (header.IsCompressed()) {
        std::vector<std::uint8_t> data(header.DataSize);
        stream.ReadBuffer(data.data(), data.size());
        (header.Compression == dcRLE8 ? DecodeRLE8 : DecodeRLE4)(data, image.View);
    } else {
        ReadDIBRows(stream, header, image.View);
    }
    Use(image.View, header.ColorTable, choices);
}

void ReadTGA(TMemoryStream& stream, FuzzedDataProvider& choices) {
    const TImage image(ReadTGAHeader(stream));
    ReadTGARows(stream, image.View);
    Use(image.View, MakeFixedPalette(3, 3, 2), choices);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Numbers are drawn from the end of the input, which leaves the headers at its start alone.
    FuzzedDataProvider choices(data, size);
    for (const auto read : {ReadBMP, ReadTGA}) {
        TMemoryStream stream({data, size});
        try {
            read(stream, choices);
        } catch (const EException&) {
        }
    }
    return 0;
}
