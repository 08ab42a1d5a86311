#pragma once

// Drawing between bitmaps. Every routine clips to all of its bitmaps, and draws nothing if one has the wrong depth.

#include "bitmaps/DIBmp.h"
#include "bitmaps/ScratchDIB.h"

/// Writes `a`, weighted `alpha` / 256, over `b` into `dest`. All three are 24-bit, and may be the same bitmap.
void BlendDIB24(const TDIB& a, const TRect& rectA, const TDIB& b, TPoint pointB, TDIB& dest, TPoint pointDest,
                int alpha);

/// Lays premultiplied pixels over the target.
void AlphaDraw32On24(const TDIB& source, const TRect& sourceRect, TDIB& dest, TPoint destPoint);

/// Copies all pixels but those of the strip's `TransparentIndex`.
void PaletteDraw8On24(const TDIBmp& source, const TRect& sourceRect, TDIB& dest, TPoint destPoint);
