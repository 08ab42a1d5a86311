#pragma once

#include "runtime/Set.h"

#include <cstdint>

/// Those without a comment are stored for descendants and have no effect on a plain button.
enum TTransBtnOption {
    tbDirectClick, ///< The press is the click, not the release.
    tbNoRelease,   ///< A click cannot release a button that is down.
    tbNoLostFocus, ///< Dragging off the button does not undo the press.
    tbShowPressed, ///< The glyph and caption of a framed button sink by a pixel while it is down.
    tbTransparentBitmap,
    tbAutoDisabledGlyph,
    tbOnOver, ///< Entering and leaving repaint the button, and hovering lights its caption and arrow.
    tbAutoOnOverGlyph,
    tbShowDisabled,     ///< The caption is always embossed.
    tbHasDownGlyph,     ///< After the normal cell the strip has a down cell,
    tbHasDisabledGlyph, ///< then a disabled cell,
    tbHasOnOverGlyph,   ///< then a mouse-over cell.
    tbTrashGlyph,
    tbAutoSize,     ///< An `FS_Bitmap` button takes the size of a cell.
    tbBorder,       ///< A `BorderStyle` border surrounds the button.
    tbFocusParent,  ///< A left press gives the parent the focus.
    tbTransparent,  ///< The parent shows through; a button that is nothing but a glyph shrinks to it.
    tbOwnPopupProp, ///< The popup menu takes the button's colour.
    tbInvalidate,   ///< A change of `Down` shows at the next paint, not at once.
    tbHiddenAnim,   ///< Fades run even while they cannot be seen.
    tbDownArrow,    ///< A framed button has a drop-down arrow at its right end.
    tbHighlight,    ///< The caption brightens while the button is down or hovered.
    tbCanEdit,
    tbSplitList,
};
using TTransBtnOptions = TSet<TTransBtnOption>;

constexpr const char* EnumNames(TTransBtnOption) {
    return "tbDirectClick tbNoRelease tbNoLostFocus tbShowPressed tbTransparentBitmap tbAutoDisabledGlyph tbOnOver "
           "tbAutoOnOverGlyph tbShowDisabled tbHasDownGlyph tbHasDisabledGlyph tbHasOnOverGlyph tbTrashGlyph "
           "tbAutoSize tbBorder tbFocusParent tbTransparent tbOwnPopupProp tbInvalidate tbHiddenAnim tbDownArrow "
           "tbHighlight tbCanEdit tbSplitList";
}

/// Only `FX_Blend` shows in the button's own painting; `FX_Color` just runs the level.
enum TFXType : std::uint8_t { FX_None, FX_Blend, FX_Color };

constexpr const char* EnumNames(TFXType) {
    return "FX_None FX_Blend FX_Color";
}

/// What starts a fade.
enum TFXWhen : std::uint8_t { FX_OnPress, FX_OnOver, FX_OnDemand };

constexpr const char* EnumNames(TFXWhen) {
    return "FX_OnPress FX_OnOver FX_OnDemand";
}

/// What keeps a fade swinging up and down.
enum TFXBlink : std::uint8_t { FX_NoBlink, FX_BlinkOnPress, FX_BlinkOnOver };

constexpr const char* EnumNames(TFXBlink) {
    return "FX_NoBlink FX_BlinkOnPress FX_BlinkOnOver";
}

/// Fade levels per millisecond, 1..256.
using TFXSpeed = std::uint16_t;
