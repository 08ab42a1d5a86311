#pragma once

#include "toolkit/Font.h"

/// How the colours of disabled items and of separators follow from the four main ones.
enum TMenuColorScheme {
    mcsBlack,  ///< Black separators; disabled text is a faint `TextColor`.
    mcsTinted, ///< Both lie between `SelectColor` and `BackColor`.
    mcsKeep,   ///< They stay as they are.
};

/// The look of a menu window. A new one has its fonts and nothing else: give it `SetDefaultMenuProp` or assign to it.
struct TQuickMenuProp {
    TQuickMenuProp();

    TFont Font;
    TFont SymbolFont; ///< Has the check mark and the radio mark.

    TColor FrameColor = 0; ///< Also of the line between two columns.
    TColor BackColor = 0;
    TColor TextColor = 0;
    TColor SelectColor = 0;
    TColor SelectTextColor = 0;
    TColor DisabledTextColor = 0;
    TColor SeparatorColor = 0; ///< A plain separator's line and a captioned one's background.
    TColor GroupTextColor = 0; ///< A captioned separator's text.

    int AlphaValue = 0; ///< Opacity, 0..255. At 255 the window is not layered.
    int AlphaStep = 0;  ///< The opacity lost with each level below the hovered window, and the least that is left.

    TRect InnerMargins; ///< Between the frame and the items.
    int MinWidth = 0;
    int ItemExtraHeight = 0; ///< Added to the height of a line of text.
    int TextMargin = 0;      ///< Before a caption and after a shortcut.
    int FrameWidth = 0;
    int ColumnGap = 0;
    int GutterWidth = 0; ///< The column of check marks.
    int NoGutterWidth = 0;
    int ArrowWidth = 0; ///< The column of submenu arrows.
    int NoArrowWidth = 0;
    int GroupIndent = 0; ///< Of a captioned separator's text. If negative, the text lines up with the captions.
    int GroupExtraHeight = 0;
    int SeparatorHeight = 0; ///< Without the line itself.
    int ShortcutGap = 0;

    void AssignMenuProp(const TQuickMenuProp& source) { *this = source; }

    void SetMenuColorsEx(TColor back, TColor select, TColor text, TColor selectText, TMenuColorScheme scheme);
    /// Text is black, and selected text a lighter `select`.
    void SetMenuColors(TColor back, TColor select, TMenuColorScheme scheme);
    /// The factory values. Leaves the fonts and `FrameColor` alone.
    void SetDefaultMenuProp();
    /// Gives the theme the hue and saturation of `color`.
    void ColorizeMenuProp(TColor color);
};

/// How far menu windows stay from each edge of the work area.
inline constexpr TRect ScreenMargins = {1, 1, 1, 12};

/// [window thread] The theme that a menu copies when it opens. It is made on first use, with the factory values.
TQuickMenuProp& DefaultMenuProp();

/// Frees the default theme.
void DoneQuickPopup();
