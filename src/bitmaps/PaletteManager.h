#pragma once

#include "bitmaps/PixelFormat.h"
#include "toolkit/Win32.h"

#include <vector>

/// Lets all images with one colour table share one GDI palette. It belongs to the window thread.
class TPaletteManager {
public:
    /// The palette of the table's first `count` entries, of which the caller becomes a holder.
    HPALETTE CreatePalette(const TColorTable& colorTable, int count);
    /// Gives up one holding and clears the variable. A handle from elsewhere is left alone.
    void DeletePalette(HPALETTE& palette);
    bool Owns(HPALETTE palette) const;

private:
    struct TPaletteItem {
        int Hash = 0;
        TUniquePalette Palette;
        int RefCount = 0;
        std::vector<TRGBQuad> ColorTable;

        /// Makes the caller a holder of the palette.
        HPALETTE AddRef();
        /// True if that was the last holder.
        bool Release() { return --RefCount < 1; }
    };

    std::vector<TPaletteItem> items_;
};

TPaletteManager& PaletteManager();

/// For `DoneBitmaps`. Palettes that are still held go with it.
void FreePaletteManager();

/// The colours of any palette. Entries that it lacks are black.
TColorTable ColorTableOf(HPALETTE palette);
