#include "controls/panels/WallPaper.h"

#include "controls/BtnFrames.h"
#include "support/AllTools.h"
#include "toolkit/DeviceContext.h"

namespace {

/// The part of a row or column that one tile covers.
struct TPiece {
    int Target;
    int Source;
    int Length;
};

/// How the tiles are laid in one direction.
struct TTiling {
    int BitmapSize;
    int TargetSize;
    int NearMargin;
    int FarMargin;

    TPiece First(int offset) const { return {0, -offset, IntMin(BitmapSize + offset, TargetSize) - FarMargin}; }

    TPiece After(const TPiece& piece) const {
        const int next = piece.Target + piece.Length;
        const int middleEnd = TargetSize - FarMargin;
        const int middleSize = BitmapSize - NearMargin - FarMargin;
        if (next < middleEnd && middleSize > 0)
            return {next, NearMargin, IntMin(middleSize, middleEnd - next)};
        return {IntMax(next, middleEnd), BitmapSize - FarMargin, FarMargin};
    }
};

} // namespace

bool TWallPaper::HasMargins() const {
    return !RectIsEmpty(margins_);
}

void TWallPaper::PaintTiled(HDC dc, int width, int height) const {
    const TRect clip = ClipBox(dc);
    if (!Bitmap || Bitmap->GetEmpty()) {
        if (owner_)
            FillRectFast(dc, clip, ColorToRGB(owner_->Color()));
        return;
    }

    const TTiling across = {Bitmap->GetWidth(), width, margins_.Left, margins_.Right};
    const TTiling down = {Bitmap->GetHeight(), height, margins_.Top, margins_.Bottom};
    const TPoint end = {IntMin(clip.Right, width), IntMin(clip.Bottom, height)};
    for (TPiece row = down.First(Offset.Y); row.Target < end.Y; row = down.After(row)) {
        for (TPiece column = across.First(Offset.X); column.Target < end.X; column = across.After(column)) {
            if (column.Length > 0 && row.Length > 0)
                Bitmap->DrawPart(dc, column.Target, row.Target, {column.Source, row.Source, column.Length, row.Length});
        }
    }
}
