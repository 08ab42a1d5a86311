#include "controls/base/OffScreenDC.h"

#include "support/AllTools.h"

TOffScreenDC::TOffScreenDC(HDC target) : TDCGuard(target), target_(target), area_(ClipBox(target)) {
    if (RectIsEmpty(area_))
        return;
    const TWindowDC screen;
    bitmap_.reset(CreateCompatibleBitmap(screen, area_.Width(), area_.Height()));
    memory_.reset(CreateCompatibleDC(screen));
    if (!bitmap_ || !memory_)
        return;
    dc_ = memory_.get();
    SelectObject(dc_, bitmap_.get());
    MoveWindowOrigin(dc_, -area_.TopLeft());
}

void TOffScreenDC::Present() const {
    if (dc_ != target_)
        BitBlt(target_, area_.Left, area_.Top, area_.Width(), area_.Height(), dc_, area_.Left, area_.Top, SRCCOPY);
}
