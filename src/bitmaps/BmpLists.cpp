/*
 * Takes the default cell size from the glyph whenever that changes; the constructor hooks
 * GlyphChanged up, and an emptied glyph leaves the last size standing.
 */
#include "bitmaps/BmpLists.h"

#include "toolkit/Filer.h"

TDIBmpList::TDIBmpList() {
    glyph_.OnChange = Bind<&TDIBmpList::GlyphChanged>(this);
}

void TDIBmpList::GlyphChanged(TObject*) {
    if (glyph_.GetEmpty())
        return;
    DefaultWidth = glyph_.CellWidth();
    DefaultHeight = glyph_.GetHeight();
}

void TDIBmpList::DefineProperties(TFiler& filer) {
    TComponent::DefineProperties(filer);
    filer.Object("Glyph", glyph_);
    filer.Field("DefaultWidth", DefaultWidth);
    filer.Field("DefaultHeight", DefaultHeight);
}
