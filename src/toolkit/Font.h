#pragma once

#include "runtime/Set.h"
#include "toolkit/Colors.h"

#include <cstdint>
#include <string>

class TFiler;

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

constexpr const char* EnumNames(TFontStyle) {
    return "fsBold fsItalic fsUnderline fsStrikeOut";
}

/// A font as a plain value. Copies share one GDI font, which is made when first needed and goes with the last of them.
class TFont {
public:
    std::string Name = "Tahoma";
    int Height = -11; ///< In pixels; negative for the height of the characters, positive for that of the line.
    TFontStyles Style;
    std::uint8_t Charset = DEFAULT_CHARSET;
    std::uint8_t Pitch = DEFAULT_PITCH;
    TColor Color = clWindowText;

    TFont() = default;
    /// Copying makes the source's GDI font, so that a font copied for every paint is made only once.
    TFont(const TFont& other) { *this = other; }
    TFont& operator=(const TFont& other);

    /// Sets `Height` from a size in points.
    void SetSize(int points);

    /// Valid until an attribute other than `Color` changes.
    HFONT Handle() const;

    void DefineProperties(TFiler& filer);

private:
    struct TRealized;
    mutable std::shared_ptr<const TRealized> realized_;
};
