#pragma once

#include "bitmaps/DIB.h"

enum TDIBmpDrawMode {
    dmNormal,
    dmTransparent, ///< An 8-bit strip leaves out the pixels of its transparent index.
    dmBlend,       ///< Drawn like `dmNormal`.
    dmAlphaBlend,  ///< A 32-bit premultiplied strip is laid over the target.
};

constexpr const char* EnumNames(TDIBmpDrawMode) {
    return "dmNormal dmTransparent dmBlend dmAlphaBlend";
}

/// An image strip: cells of one size, side by side.
class TDIBmp : public TDIB {
public:
    using TDIB::TDIB;

    TDIBmpDrawMode DrawMode = dmNormal;
    int TransparentIndex = 0;

    /// The number of cells or, if negative, minus the width of one.
    int ILCount() const { return ilCount_; }
    void SetILCount(int value);

    int CellWidth() const;
    int CellCount() const;
    /// A negative index is minus the cell's offset in pixels.
    TArea CellRect(int index) const;

    /// Draws an area of the strip into a 24-bit bitmap. A `DrawMode` that does not fit the strip's depth copies.
    void DrawCell(TDIB& dest, int x, int y, const TArea& source) const;

    /// Another strip also brings its `ILCount` and `DrawMode`.
    void Assign(const TPersistent* source) override;

    void DefineProperties(TFiler& filer) override;

private:
    int ilCount_ = 1;
};

/// Registers `TDIBmp` with `TPicture`, for ".dib" files and the clipboard. A `TDIB` loads a ".dib" file through the
/// picture too, so only after this.
void InitBitmaps();

/// Takes the registration back and frees what all bitmaps share. Whatever holds a bitmap goes first.
void DoneBitmaps();
