/*
 * Treats a bitmap as a row of equal cells and draws parts of it according to draw mode and depth.
 * One signed number holds either the cell count or the cell width, and the other is worked out
 * from the bitmap's width.
 */
#include "bitmaps/DIBmp.h"

#include "bitmaps/DIBSharedImage.h"
#include "bitmaps/DIBmp_GFX.h"
#include "bitmaps/PaletteManager.h"
#include "toolkit/Filer.h"
#include "toolkit/Picture.h"

void TDIBmp::SetILCount(int value) {
    ilCount_ = value;
    Changed();
}

int TDIBmp::CellWidth() const {
    return ilCount_ > 0 ? GetWidth() / ilCount_ : -ilCount_;
}

// In a strip 320 pixels wide, 10 and -32 both mean 10 cells of 32 pixels. 0 means no cells and is
// never divided by.
int TDIBmp::CellCount() const {
    return ilCount_ >= 0 ? ilCount_ : -(GetWidth() / ilCount_);
}

TArea TDIBmp::CellRect(int index) const {
    return {index > 0 ? CellWidth() * index : -index, 0, CellWidth(), GetHeight()};
}

void TDIBmp::DrawCell(TDIB& dest, int x, int y, const TArea& source) const {
    if (DrawMode == dmTransparent && BitCount() == 8) {
        PaletteDraw8On24(*this, source.Rect(), dest, {x, y});
    } else if (DrawMode == dmAlphaBlend && BitCount() == 32) {
        AlphaDraw32On24(*this, source.Rect(), dest, {x, y});
    } else {
        // A memory image has no device context to copy into.
        dest.UseDIBSection();
        DrawPart(dest.GetMemoryDC(), x, y, source);
    }
}

void TDIBmp::Assign(const TPersistent* source) {
    if (const auto* strip = dynamic_cast<const TDIBmp*>(source)) {
        SetILCount(strip->ilCount_);
        DrawMode = strip->DrawMode;
    }
    TDIB::Assign(source);
}

void TDIBmp::DefineProperties(TFiler& filer) {
    TDIB::DefineProperties(filer);
    filer.Property("ILCount", this, &TDIBmp::SetILCount);
    filer.Field("DrawMode", DrawMode);
}

void InitBitmaps() {
    TPicture::RegisterClipboardFormat(CF_DIB, NewGraphic<TDIBmp>);
    TPicture::RegisterFileFormat("dib", "Device Independent Bitmap", NewGraphic<TDIBmp>);
}

void DoneBitmaps() {
    TPicture::UnregisterGraphicClass(NewGraphic<TDIBmp>);
    FreeScratchDIB();
    FreeEmptyDIBImage();
    // The palette manager goes last, because stores hand their palettes back to it when they are
    // destroyed.
    FreePaletteManager();
}
