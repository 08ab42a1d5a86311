#include "toolkit/DeviceContext.h"

TPaintDC::TPaintDC(HWND window, const TMessage& paint) : TDCGuard(reinterpret_cast<HDC>(paint.WParam)) {
    if (!dc_) {
        begun_ = window;
        dc_ = BeginPaint(window, &paint_);
    }
}

TPaintDC::~TPaintDC() {
    if (begun_)
        EndPaint(begun_, &paint_);
}

TRect ClipBox(HDC dc) {
    RECT box{};
    GetClipBox(dc, &box);
    return FromWin32(box);
}

bool CanDraw(HDC dc) {
    RECT box;
    return GetClipBox(dc, &box) > NULLREGION;
}

void MoveWindowOrigin(HDC dc, TPoint offset) {
    OffsetWindowOrgEx(dc, -offset.X, -offset.Y, nullptr);
}

bool EnterBounds(HDC dc, const TRect& bounds) {
    MoveWindowOrigin(dc, bounds.TopLeft());
    IntersectClipRect(dc, 0, 0, bounds.Width(), bounds.Height());
    return CanDraw(dc);
}

void ClipToRect(HDC dc, const TRect& rect) {
    IntersectClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void ExcludeRect(HDC dc, const TRect& rect) {
    ExcludeClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom);
}
