/*
 * Holds the button's basic state: down or up, frame style, text layout and the properties kept in
 * a form. SetDown is the centre, where a change either starts a fade or repaints, and SetDownEx
 * adds the click event to it. The shade is derived from the colour, so the constructor computes it
 * and CMColorChanged does so again. Loaded fetches another button's strip once the form has been
 * read.
 */
#include "controls/buttons/CustomQuickBtn.h"

#include "controls/buttons/Animation.h"
#include "toolkit/Filer.h"

#include <utility>

TCustomQuickBtn::TCustomQuickBtn() {
    // As a selector the button has the two values 0 and 1, up and down.
    SetMax(1);
    TCustomSelector::SetDefaultValue(0);
    // Without csDoubleClicks the second press of a quick pair arrives as an ordinary one.
    ControlStyle = ControlStyle + csOpaque - csDoubleClicks;
    SetBounds(0, 0, 32, 32);
    InitShade(shade_, ColorToRGB(Color()), DefaultBevelDepth);
    ownGlyph_.OnChange = Bind<&TCustomQuickBtn::GlyphChanged>(this);
}

TCustomQuickBtn::~TCustomQuickBtn() {
    // A fade may still be running, and its next tick would call a destroyed button.
    RemoveAnimation(this);
}

void TCustomQuickBtn::SetDown(bool down) {
    // The new state is stored before anything is drawn, so painting and fading see it already.
    if (std::exchange(down_, down) == down)
        return;
    if (fxType_ != FX_None && FXWhen == FX_OnPress) {
        // Even the shortest click flashes at full strength.
        if (!down)
            fxLevel_ = FXFullLevel;
        // A release when the fade-in has got to 3000 thus starts at 12288 and runs down from
        // there.
        StartFX(down);
    } else if (Options.Contains(tbInvalidate)) {
        Invalidate();
    } else {
        PaintNow();
    }
}

void TCustomQuickBtn::SetDownEx(bool down, bool click) {
    // SetDown does not report whether anything changed, so this is tested here; setting the
    // present state again fires no click.
    if (down == down_)
        return;
    const TWeak alive(this);
    SetDown(down);
    if (alive && click)
        OnClick(this);
}

void TCustomQuickBtn::SetStyle(TBtnFrameStyle style) {
    if (std::exchange(style_, style) == style)
        return;
    QuickFlags.Put(qpOffScreen, style != FS_Bitmap);
    // A framed button does not fill its rectangle with a strip cell, so a transparent one needs
    // the parent's picture beneath it.
    if (style != FS_Bitmap && Options.Contains(tbTransparent))
        QuickFlags.Include(qpParentBackground);
    ChooseGlyphBackground();
    Invalidate();
}

void TCustomQuickBtn::SetSpacing(int spacing) {
    layout_.Spacing = spacing;
    Invalidate();
}

void TCustomQuickBtn::SetTextAlign(TTextAlign align) {
    layout_.TextAlign = align;
    Invalidate();
}

void TCustomQuickBtn::DefineProperties(TFiler& filer) {
    TCustomSelector::DefineProperties(filer);
    // Options stands ahead of Glyph because what it says about the strip takes effect at the
    // strip's next change.
    filer.Field("Options", Options);
    filer.Property("Style", this, &TCustomQuickBtn::SetStyle);
    filer.Property("Spacing", this, &TCustomQuickBtn::SetSpacing);
    filer.Property("TextAlign", this, &TCustomQuickBtn::SetTextAlign);
    filer.Field("AccelKey", AccelKey);
    filer.Field("BorderStyle", BorderStyle);
    filer.Property("FXType", this, &TCustomQuickBtn::SetFXType);
    filer.Field("FXWhen", FXWhen);
    filer.Property("FXAttack", this, &TCustomQuickBtn::SetFXAttack);
    filer.Property("FXRelease", this, &TCustomQuickBtn::SetFXRelease);
    filer.Field("FXBlink", FXBlink);
    filer.Object("Glyph", Glyph());
    filer.Property("BmpList", this, &TCustomQuickBtn::SetBmpList);
    filer.Property("NumGlyphs", this, &TCustomQuickBtn::SetNumGlyphs);
    filer.Property("ILIndex", this, &TCustomQuickBtn::SetILIndex);
    filer.Field("SourceButton", SourceButton);
}

void TCustomQuickBtn::Loaded() {
    TCustomSelector::Loaded();
    // In the designer the button keeps the glyph it has itself.
    if (SourceButton && !Designing())
        CopyFromSource(*SourceButton);
}

void TCustomQuickBtn::UpdateClientRect() {
    // For a trimmed button the inherited update would replace the former bounds, which PtInClient
    // still tests.
    if (!trimmed_)
        TCustomSelector::UpdateClientRect();
}

void TCustomQuickBtn::CMEnabledChanged() {
    const TWeak alive(this);
    if (!Enabled())
        SetDownNoFade(false);
    if (alive)
        Invalidate();
}

void TCustomQuickBtn::CMColorChanged() {
    // Outside the designer a system colour is replaced by its present RGB value.
    if (!Designing())
        SetColor(ColorToRGB(Color()));
    InitShade(shade_, ColorToRGB(Color()), DefaultBevelDepth);
    TCustomSelector::CMColorChanged();
}
