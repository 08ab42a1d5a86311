// The members of TDIB that draw it, and draw on it.

#include "bitmaps/DIB.h"

#include "bitmaps/DIBSharedImage.h"
#include "bitmaps/Lines.h"
#include "bitmaps/Transfer.h"
#include "toolkit/DeviceContext.h"

#include <utility>

HDC TDIB::GetMemoryDC() const {
    gdiPending_ = true;
    return image_->DC();
}

TCanvas& TDIB::GetCanvas() {
    // Whoever draws may also write through the pixel addresses, which must not reach a bitmap that shares them.
    Unshare(false);
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>();
        canvas_->SetHandle(image_->DC());
        canvas_->OnChanging = Bind<&TDIB::CanvasChanging>(this);
    }
    return *canvas_;
}

void TDIB::CanvasChanging(TObject*) {
    Unshare(false);
    gdiPending_ = true;
}

void TDIB::Draw(TCanvas& canvas, const TRect& rect) const {
    if (GetEmpty())
        return;
    const TSavedDC dc(canvas.Handle());
    TDIBSharedImage& image = UncompressedImage();
    if (const HPALETTE palette = image.GetPalette()) {
        SelectPalette(dc, palette, FALSE);
        RealizePalette(dc);
    }
    SetStretchBltMode(dc, COLORONCOLOR);
    GdiFlush();
    if (image.IsMemoryImage())
        StretchDIBits(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), 0, 0, GetWidth(), GetHeight(),
                      image.Pixels().Bits, image.BitmapInfo(), DIB_RGB_COLORS, canvas.CopyMode);
    else
        StretchBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), image.DC(), 0, 0, GetWidth(), GetHeight(),
                   canvas.CopyMode);
}

bool TDIB::DrawPart(HDC dc, int x, int y, const TArea& source) const {
    TTransfer block(source.Width, source.Height);
    if (!block.ClipTo(image_->Layout(), {source.X, source.Y}))
        return false;
    const TPoint from = block.Start({source.X, source.Y});
    const TPoint to = block.Start({x, y});
    const TDIBSharedImage& image = UncompressedImage();
    if (!image.IsMemoryImage())
        return BitBlt(dc, to.X, to.Y, block.Width(), block.Height(), image.DC(), from.X, from.Y, SRCCOPY);

    // GDI counts the source from the bottom edge, even in a top-down bitmap.
    const int rowsBelow = GetHeight() - block.Height() - from.Y;
    return SetDIBitsToDevice(dc, to.X, to.Y, block.Width(), block.Height(), from.X, rowsBelow, 0, GetHeight(),
                             image.Pixels().Bits, image.BitmapInfo(), DIB_RGB_COLORS) > 0;
}

void TDIB::DrawLine(int width, TDIBColor color, float x1, float y1, float x2, float y2) {
    // A flush is a system call, dearer than one of a graph's thousand short lines.
    if (std::exchange(gdiPending_, false))
        image_->Flush();
    DrawLine24(UncompressedImage().Pixels(), ClipRect, width, color, x1, y1, x2, y2);
}
