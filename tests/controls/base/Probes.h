#pragma once

#include "bitmaps/DIBmp.h"
#include "toolkit/PopupMenu.h"

/// The colour that `FillWithCoordinates` gives to a pixel, so that a picture tells where each pixel was copied from.
constexpr TColor From(int x, int y) {
    return 0x800000 | y << 8 | x;
}

void FillWithCoordinates(TDIBmp& strip, int width, int height);

/// How often the pointer has been hidden and not shown again.
int PointerHideCount();

/// A popup menu that never shows, and counts the times that it was asked to.
struct TSilentMenu : TPopupMenu {
    void Popup(TPoint) override { ++Asked; }

    int Asked = 0;
};
