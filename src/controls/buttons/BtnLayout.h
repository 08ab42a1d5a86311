#pragma once

#include "runtime/Geometry.h"

#include <cstdint>

/// Where the caption goes. The glyph takes the opposite side.
enum TTextAlign : std::uint8_t {
    ttaTopLeft,
    ttaTop,
    ttaTopRight,
    ttaRight,
    ttaBottomRight,
    ttaBottom,
    ttaBottomLeft,
    ttaLeft,
    ttaCenter,      ///< Both in the middle.
    ttaBitmapRight, ///< The glyph at the left, and the caption straight after it.
};

constexpr const char* EnumNames(TTextAlign) {
    return "ttaTopLeft ttaTop ttaTopRight ttaRight ttaBottomRight ttaBottom ttaBottomLeft ttaLeft ttaCenter "
           "ttaBitmapRight";
}

/// Shares a button's face between its glyph and its caption.
struct TBtnLayout {
    TTextAlign TextAlign = ttaCenter;
    int Spacing = 2; ///< The gap between edge, glyph and caption.

    /// A cell that is larger than the face sticks out of it.
    TRect GlyphRect(const TRect& face, TPoint cellSize) const;
    /// Ends short of the face's right edge, so it may be narrower than the text.
    TRect CaptionRect(const TRect& face, const TRect& glyph, TPoint textSize) const;
    /// The DT_ flags to draw the caption with.
    unsigned CaptionFlags() const;
};
