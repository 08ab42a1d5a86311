#pragma once

#include "runtime/Set.h"

/// How a control is painted. Each base class reads only the flags that concern it.
enum TQuickPaintFlag {
    qpOffScreen,          ///< Compose in an off-screen bitmap.
    qpParentBackground,   ///< Paint the parent's own look underneath. A windowless control needs `qpOffScreen` too.
    qpNoPaint,            ///< Windowed: do not call `Paint`.
    qpEraseBackground,    ///< Windowed: let the toolkit erase the background.
    qpUpdateOnErase,      ///< Windowed: paint at once in place of erasing.
    qpInvalidateOnly,     ///< Windowless: `PaintNow` only invalidates.
    qpBackgroundOnCanvas, ///< Windowless: the background is what the canvas shows, not the parent's look.
    qpDesignHitTest,      ///< Windowless: take the mouse in a form designer.
};
using TQuickPaintFlags = TSet<TQuickPaintFlag>;
