/*
 * Paints a strip in colours that encode pixel coordinates, and reads how deeply the pointer is
 * hidden.
 */
#include "controls/base/Probes.h"

void FillWithCoordinates(TDIBmp& strip, int width, int height) {
    TDIB picture(width, height, 24);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixelV(picture.GetMemoryDC(), x, y, From(x, y));
    strip.Assign(&picture);
}

int PointerHideCount() {
    // Showing and hiding cancel out; the second call returns the original count, -1 when hidden
    // once.
    ShowCursor(TRUE);
    return -ShowCursor(FALSE);
}
