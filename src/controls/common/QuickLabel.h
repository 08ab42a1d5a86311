#pragma once

#include "controls/QuickControls.h"

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

constexpr const char* EnumNames(TAlignment) {
    return "taLeftJustify taRightJustify taCenter";
}

enum TTextLayout : std::uint8_t { tlTop, tlCenter, tlBottom };

constexpr const char* EnumNames(TTextLayout) {
    return "tlTop tlCenter tlBottom";
}

enum TQuickLabelOption {
    loAutoSize, ///< The label takes its text's size. A right-justified one keeps its right edge, others their left.
    loWordWrap,
    loTransparent,
    loNoFlicker, ///< Composed off screen.
    loNoClicks,  ///< Disables the label, so that clicks reach its parent.
    loEndEllipsis,
    loShowDisabled, ///< The text is embossed, whether the label is enabled or not.
    loHCenter,
    loVCenter,
};
using TQuickLabelOptions = TSet<TQuickLabelOption>;

constexpr const char* EnumNames(TQuickLabelOption) {
    return "loAutoSize loWordWrap loTransparent loNoFlicker loNoClicks loEndEllipsis loShowDisabled loHCenter "
           "loVCenter";
}

/// Shows its caption as it stands: "&" marks no accelerator.
class TQuickLabel : public TQuickGraphicControl {
public:
    TQuickLabel();

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout);
    TQuickLabelOptions Options() const { return options_; }
    void SetOptions(TQuickLabelOptions options);

    void DefineProperties(TFiler& filer) override;

protected:
    void Loaded() override;
    void Paint() override;
    void CMTextChanged() override { TextChanged(); }
    void CMFontChanged() override { TextChanged(); }

private:
    void TextChanged();
    void AdjustSize();
    UINT WrapFlags() const;
    UINT DrawFlags() const;
    int EmbossRoom() const { return options_.Contains(loShowDisabled) ? 1 : 0; }
    TRect PlaceText() const;

    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    TQuickLabelOptions options_ = {loAutoSize};
};
