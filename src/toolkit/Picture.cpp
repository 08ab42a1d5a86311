#include "toolkit/Picture.h"

#include "runtime/ByteStrings.h"
#include "runtime/ProcessWide.h"
#include "toolkit/PNGObject.h"

#include <vector>

namespace {

/// Either a file format or a clipboard format.
struct TFormat {
    TGraphicClass Class = nullptr;
    std::string Suffix; ///< The extension in lower case, with its dot.
    std::string Description;
    UINT ClipboardFormat = 0;
};

using TFormats = std::vector<TFormat>;

/// The latest comes first.
constinit TProcessWide<TFormats> registry;

void Register(TFormat format) {
    registry.Get().insert(registry.Get().begin(), std::move(format));
}

template <class Predicate>
TGraphicClass FindClass(Predicate matches) {
    if (const TFormats* formats = registry.Peek())
        for (const TFormat& format : *formats)
            if (matches(format))
                return format.Class;
    return nullptr;
}

std::string SuffixOf(const std::string& fileName) {
    const std::size_t dot = fileName.find_last_of(".\\/:");
    return dot != std::string::npos && fileName[dot] == '.' ? LowerCase(fileName.substr(dot)) : "";
}

} // namespace

void TPicture::LoadFromFile(const std::string& fileName) {
    const std::string suffix = SuffixOf(fileName);
    TGraphicClass make = FindClass([&](const TFormat& each) { return !suffix.empty() && each.Suffix == suffix; });
    if (!make && suffix == ".png")
        make = NewGraphic<TPNGObject>;
    if (!make)
        throw EInvalidGraphic("Unknown picture file extension (" + suffix + ")");
    std::unique_ptr<TGraphic> graphic = make();
    graphic->LoadFromFile(fileName);
    graphic_ = std::move(graphic);
}

void TPicture::LoadFromClipboardFormat(UINT format, HGLOBAL data, HPALETTE palette) {
    const TGraphicClass make =
        FindClass([=](const TFormat& each) { return format != 0 && each.ClipboardFormat == format; });
    if (!make)
        throw EInvalidGraphic("Unsupported clipboard format");
    std::unique_ptr<TGraphic> graphic = make();
    graphic->LoadFromClipboardFormat(format, data, palette);
    graphic_ = std::move(graphic);
}

void TPicture::RegisterFileFormat(const std::string& extension, const std::string& description,
                                  TGraphicClass graphicClass) {
    Register({graphicClass, "." + LowerCase(extension), description, 0});
}

void TPicture::RegisterClipboardFormat(UINT format, TGraphicClass graphicClass) {
    Register({graphicClass, "", "", format});
}

void TPicture::UnregisterGraphicClass(TGraphicClass graphicClass) {
    TFormats* formats = registry.Peek();
    if (!formats)
        return;
    std::erase_if(*formats, [=](const TFormat& format) { return format.Class == graphicClass; });
    if (formats->empty())
        registry.Reset();
}
