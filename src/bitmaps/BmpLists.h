#pragma once

#include "bitmaps/DIBmp.h"
#include "toolkit/Component.h"

/// Holds one image strip, so that a form can describe it and several controls can share it.
class TDIBmpList : public TComponent {
public:
    TDIBmpList();

    /// The size of one cell. Both follow every change of the glyph that does not leave it empty.
    int DefaultWidth = 0;
    int DefaultHeight = 0;

    TDIBmp& Glyph() { return glyph_; }
    const TDIBmp& Glyph() const { return glyph_; }
    void SetGlyph(const TGraphic* value) { glyph_.Assign(value); }

    void DefineProperties(TFiler& filer) override;

private:
    void GlyphChanged(TObject* sender);

    TDIBmp glyph_;
};
