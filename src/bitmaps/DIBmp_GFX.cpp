/*
 * Adapts the raw pixel routines to whole bitmaps by passing their pixel views on to overloads of
 * the same name. GDI may hold drawing calls back in a batch, so `GdiFlush` has to come first, or
 * the pixels in memory could lack earlier output.
 */
#include "bitmaps/DIBmp_GFX.h"

#include "bitmaps/Blending.h"

void BlendDIB24(const TDIB& a, const TRect& rectA, const TDIB& b, TPoint pointB, TDIB& dest, TPoint pointDest,
                int alpha) {
    GdiFlush();
    BlendDIB24(a.Pixels(), rectA, b.Pixels(), pointB, dest.Pixels(), pointDest, alpha);
}

void AlphaDraw32On24(const TDIB& source, const TRect& sourceRect, TDIB& dest, TPoint destPoint) {
    GdiFlush();
    AlphaDraw32On24(source.Pixels(), sourceRect, dest.Pixels(), destPoint);
}

void PaletteDraw8On24(const TDIBmp& source, const TRect& sourceRect, TDIB& dest, TPoint destPoint) {
    GdiFlush();
    // Decompressing moves the colour table too, so the pixels come first.
    const TPixelView pixels = source.Pixels();
    PaletteDraw8On24(pixels, sourceRect, dest.Pixels(), destPoint, source.ColorTable(), source.TransparentIndex);
}
