#pragma once

#include "toolkit/DeviceContext.h"

/// Stands in for a device context, with the same coordinates, so that a picture reaches it in one piece:
///
///     const TOffScreenDC buffer(dc);
///     PaintWithControls(*this, buffer);
///     buffer.Present();
///
/// Its bitmap covers only the target's clip box and starts undefined. If the clip box is empty, or Windows has no
/// bitmap to spare, it stands for the target itself.
class TOffScreenDC : public TDCGuard {
public:
    explicit TOffScreenDC(HDC target);

    /// Copies what has been drawn to the target.
    void Present() const;

private:
    HDC target_;
    TRect area_;
    TUniqueBitmap bitmap_;
    TUniqueDC memory_; ///< Goes first, and so lets go of the bitmap.
};
