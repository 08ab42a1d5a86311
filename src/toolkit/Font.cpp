#include "toolkit/Font.h"

#include "toolkit/DeviceContext.h"
#include "toolkit/Filer.h"

#include <cstring>

namespace {

constexpr int PointsPerInch = 72;

LOGFONTA Describe(const TFont& font) {
    LOGFONTA description{};
    description.lfHeight = font.Height;
    description.lfWeight = font.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    description.lfItalic = font.Style.Contains(fsItalic);
    description.lfUnderline = font.Style.Contains(fsUnderline);
    description.lfStrikeOut = font.Style.Contains(fsStrikeOut);
    description.lfCharSet = font.Charset;
    description.lfPitchAndFamily = font.Pitch;
    font.Name.copy(description.lfFaceName, LF_FACESIZE - 1);
    return description;
}

} // namespace

struct TFont::TRealized {
    explicit TRealized(const LOGFONTA& description)
        : Description(description), Handle(CreateFontIndirectA(&description)) {}

    LOGFONTA Description;
    TUniqueHandle<HFONT, DeleteObject> Handle;
};

TFont& TFont::operator=(const TFont& other) {
    if (this == &other)
        return *this;
    other.Handle();
    Name = other.Name;
    Height = other.Height;
    Style = other.Style;
    Charset = other.Charset;
    Pitch = other.Pitch;
    Color = other.Color;
    realized_ = other.realized_;
    return *this;
}

void TFont::SetSize(int points) {
    Height = -MulDiv(points, GetDeviceCaps(TWindowDC(), LOGPIXELSY), PointsPerInch);
}

HFONT TFont::Handle() const {
    const LOGFONTA description = Describe(*this);
    if (!realized_ || std::memcmp(&description, &realized_->Description, sizeof description) != 0)
        realized_ = std::make_shared<TRealized>(description);
    return realized_->Handle.get();
}

void TFont::DefineProperties(TFiler& filer) {
    filer.Field("Name", Name);
    filer.Field("Height", Height);
    filer.Field("Style", Style);
    filer.Field("Charset", Charset);
    filer.Field("Color", Color);
}
