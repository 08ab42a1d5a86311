#include "toolkit/PNGObject.h"

#include "runtime/ScopeExit.h"
#include "toolkit/Canvas.h"
#include "toolkit/DeviceContext.h"

#include <wincodec.h>

#include <algorithm>
#include <limits>

namespace {

void ReleaseInterface(IUnknown* object) {
    object->Release();
}

template <class Interface>
using TComPtr = TUniqueHandle<Interface*, ReleaseInterface>;

// Every file begins with its signature and its header chunk.
constexpr std::string_view HeaderTag = "IHDR";
constexpr std::size_t TagOffset = 12;
constexpr std::size_t WidthOffset = 16;
constexpr std::size_t HeightOffset = 20;
constexpr std::size_t BitDepthOffset = 24;
constexpr std::size_t ColorTypeOffset = 25;

/// Deflate packs at most this many bytes into one.
constexpr std::uint64_t BestCompression = 1032;
constexpr std::uint64_t MaxPixels = std::numeric_limits<int>::max() / sizeof(RGBQUAD);

struct TDecoded {
    UINT Width = 0;
    UINT Height = 0;
    std::vector<RGBQUAD> Pixels;
};

void Require(bool condition) {
    if (!condition)
        throw EInvalidGraphic("PNG is invalid");
}

void Check(HRESULT result) {
    Require(SUCCEEDED(result));
}

/// Calls a method that gives out an interface through its last argument.
template <class Interface>
TComPtr<Interface> Obtain(auto& object, auto method, auto... args) {
    Interface* result = nullptr;
    Check((object.*method)(args..., &result));
    return TComPtr<Interface>(result);
}

TComPtr<IWICImagingFactory> CreateFactory() {
    void* factory = nullptr;
    if (FAILED(
            CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory, &factory)))
        throw EOutOfResources("PNG decoder cannot be made");
    return TComPtr<IWICImagingFactory>(static_cast<IWICImagingFactory*>(factory));
}

TDecoded Decode(std::vector<BYTE>& file) {
    // This fails, and needs no undoing, on a thread that is already in the other kind of apartment. Either will do.
    const bool entered = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    const TScopeExit leave([=] {
        if (entered)
            CoUninitialize();
    });

    const auto factory = CreateFactory();
    const auto stream = Obtain<IWICStream>(*factory, &IWICImagingFactory::CreateStream);
    Check(stream->InitializeFromMemory(file.data(), file.size()));
    const auto decoder =
        Obtain<IWICBitmapDecoder>(*factory, &IWICImagingFactory::CreateDecoder, GUID_ContainerFormatPng, nullptr);
    Check(decoder->Initialize(stream.get(), WICDecodeMetadataCacheOnDemand));
    const auto frame = Obtain<IWICBitmapFrameDecode>(*decoder, &IWICBitmapDecoder::GetFrame, 0);
    const auto converter = Obtain<IWICFormatConverter>(*factory, &IWICImagingFactory::CreateFormatConverter);
    Check(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                WICBitmapPaletteTypeCustom));

    TDecoded decoded;
    Check(converter->GetSize(&decoded.Width, &decoded.Height));
    decoded.Pixels.resize(decoded.Width * decoded.Height);
    Check(converter->CopyPixels(nullptr, decoded.Width * sizeof(RGBQUAD), decoded.Pixels.size() * sizeof(RGBQUAD),
                                reinterpret_cast<BYTE*>(decoded.Pixels.data())));
    return decoded;
}

std::uint64_t BigEndianAt(const std::vector<BYTE>& file, std::size_t offset) {
    return std::uint64_t{file[offset]} << 24 | file[offset + 1] << 16 | file[offset + 2] << 8 | file[offset + 3];
}

/// The decoder allocates whatever the header asks for, so a size that the file cannot hold is stopped before it.
void CheckHeader(const std::vector<BYTE>& file) {
    Require(file.size() > ColorTypeOffset && std::ranges::equal(std::span(file).subspan(TagOffset, 4), HeaderTag));
    const std::uint64_t pixels = BigEndianAt(file, WidthOffset) * BigEndianAt(file, HeightOffset);
    Require(pixels <= MaxPixels && pixels * file[BitDepthOffset] / 8 <= file.size() * BestCompression);
}

RGBQUAD Premultiplied(RGBQUAD pixel) {
    const auto scale = [=](BYTE channel) { return static_cast<BYTE>((channel * pixel.rgbReserved + 127) / 255); };
    return {scale(pixel.rgbBlue), scale(pixel.rgbGreen), scale(pixel.rgbRed), pixel.rgbReserved};
}

} // namespace

void TPNGObject::LoadFromStream(TStream& stream) {
    Require(stream.Remaining() <= std::numeric_limits<int>::max());
    std::vector<BYTE> file(static_cast<std::size_t>(stream.Remaining()));
    stream.ReadBuffer(file.data(), file.size());
    CheckHeader(file);
    TDecoded decoded = Decode(file);

    width_ = static_cast<int>(decoded.Width);
    height_ = static_cast<int>(decoded.Height);
    bitDepth_ = file[BitDepthOffset];
    colorType_ = static_cast<TPNGColorType>(file[ColorTypeOffset]);
    pixels_ = std::move(decoded.Pixels);
    Changed();
}

void TPNGObject::Draw(TCanvas& canvas, const TRect& rect) const {
    if (GetEmpty())
        return;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const TUniqueBitmap section(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const TUniqueDC source(CreateCompatibleDC(nullptr));
    if (!section || !source)
        throw EOutOfResources("Bitmap cannot be made");
    std::ranges::transform(pixels_, static_cast<RGBQUAD*>(bits), Premultiplied);

    const TSelectedObject selected(source.get(), section.get());
    GdiAlphaBlend(canvas.Handle(), rect.Left, rect.Top, rect.Width(), rect.Height(), source.get(), 0, 0, width_,
                  height_, {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
}
