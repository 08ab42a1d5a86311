#pragma once

#include "bitmaps/BmpLists.h"
#include "controls/BtnFrames.h"
#include "controls/buttons/BtnLayout.h"
#include "controls/buttons/BtnOptions.h"
#include "controls/popup/PopupAlign.h"
#include "controls/selectors/CustomSelector.h"

#include <optional>

class TQuickPopupMenu;
class TQuickPopupMenuWindow;

/// The handler may move the point, in the button's coordinates, at which the menu opens.
using TBeforePopup = TEvent<TObject*, TPoint&>;

/// A windowless push or toggle button. It shows a cell of an image strip, bare or in a painted frame with a caption,
/// can fade between two cells, and can open a menu beside itself.
class TCustomQuickBtn : public TCustomSelector {
public:
    static constexpr int FXFullLevel = 12288;
    static constexpr std::uint8_t NoAccelerators = 255; ///< As `AccelKey`: not even the caption's counts.

    TCustomQuickBtn();
    ~TCustomQuickBtn() override;

    /// What these say about the strip and the size applies at the next change of the glyph.
    TTransBtnOptions Options = {tbHasDownGlyph, tbTrashGlyph, tbAutoSize};
    TQuickBorderStyle BorderStyle = bsDouble;
    bool StayDown = true;      ///< A toggle button; otherwise it is down only while it is held.
    std::uint8_t AccelKey = 0; ///< A character that presses the button, besides the caption's accelerator.
    TFXWhen FXWhen = FX_OnPress;
    TFXBlink FXBlink = FX_NoBlink;
    TPopupAlign PopupAlign = Popup_Right;
    TMouseButton PopupButton = mbRight;
    TWeak<TCustomQuickBtn> SourceButton; ///< Lends its strip once the form has been read.

    TBeforePopup BeforePopup;
    TNotifyEvent OnPaint; ///< Paints over the button's own look.

    bool Down() const { return down_; }
    /// Fires no event.
    virtual void SetDown(bool down);
    /// If that is a change, `click` fires `OnClick`.
    void SetDownEx(bool down, bool click);
    /// Jumps to the new look, unless a fade is running.
    void SetDownNoFade(bool down);
    void Toggle() { SetDownEx(!down_, true); }
    /// A positive value is down. A button notifies through `OnClick`.
    void SetValueEx(int value, bool notify) override { SetDownEx(value > 0, notify); }

    bool MouseOver() const { return mouseOver_; }
    /// A trimmed button is pressed wherever it answers the mouse, over its former bounds.
    bool PtInClient(TPoint point) const { return (trimmed_ ? GetClientRect() : LocalRect().Rect()).Contains(point); }

    TBtnFrameStyle Style() const { return style_; }
    void SetStyle(TBtnFrameStyle style);
    int Spacing() const { return layout_.Spacing; }
    void SetSpacing(int spacing);
    TTextAlign TextAlign() const { return layout_.TextAlign; }
    void SetTextAlign(TTextAlign align);
    const TShade& Shade() const { return shade_; }

    /// The strip in use: a shared one for as long as that lives, else the button's own.
    TDIBmp& Glyph() { return sharedGlyph_ ? *sharedGlyph_ : ownGlyph_; }
    /// Copies into the strip in use, even a shared one.
    void SetGlyph(const TGraphic* source) { Glyph().Assign(source); }
    /// Uses someone else's strip and drops the own one's pixels. Later changes to that strip are not noticed.
    void SetSharedGlyph(TDIBmp* strip);
    TDIBmpList* BmpList() const { return bmpList_; }
    void SetBmpList(TDIBmpList* list);
    void CopyFromSource(TCustomQuickBtn& source);
    int GetNumGlyphs() { return Glyph().CellCount(); }
    /// Leaves a shared strip as it is.
    void SetNumGlyphs(int count);
    /// The button's normal cell. Those of its other states follow it, as `Options` say.
    int ILIndex() const { return ilIndex_; }
    void SetILIndex(int index);
    int CellWidth() const { return cellSize_.X; }
    int CellHeight() const { return cellSize_.Y; }

    TFXType FXType() const { return fxType_; }
    /// `FX_Blend` converts the strip, shared or not, to 24 bits.
    void SetFXType(TFXType type);
    TFXSpeed FXAttack() const { return fxAttack_; }
    void SetFXAttack(TFXSpeed speed);
    TFXSpeed FXRelease() const { return fxRelease_; }
    void SetFXRelease(TFXSpeed speed);
    /// 0..`FXFullLevel`.
    int FXLevel() const { return fxLevel_; }
    /// The level as a weight, 0..256.
    int FXAlpha() const { return fxLevel_ / (FXFullLevel / 256); }
    /// Fades in or out from the present level. A button that cannot be seen jumps to the end.
    void StartFX(bool on);

    void DefineProperties(TFiler& filer) override;

protected:
    void Loaded() override;
    void Paint() override;
    void UpdateClientRect() override;

    void MouseDown(TMouseButton button, TShiftState shift, TPoint at) override;
    void MouseMove(TShiftState shift, TPoint at) override;
    void MouseUp(TMouseButton button, TShiftState shift, TPoint at) override;
    TPopupMenu* GetPopupMenu() override;
    void DoContextPopup(TPoint at, bool& handled) override;

    void CMMouseEnter() override;
    void CMMouseLeave() override;
    bool CMDialogChar(char key) override;
    void CMEnabledChanged() override;
    void CMColorChanged() override;
    void CMTextChanged() override { Invalidate(); }

private:
    enum TClickState : std::uint8_t { BeganUp, BeganDown, NoPress };

    /// How far the cell of each state lies from the normal one; 0 where the strip has none.
    struct TStateCells {
        int DownGlyphIndex = 0;
        int DisabledGlyphIndex = 0;
        int OnOverGlyphIndex = 0;
    };

    // BtnInput.cpp
    void LeftPress();
    void LeftRelease(TPoint at);
    bool CaptureAllowsHover() const;

    // BtnPopup.cpp
    void PopupPress();
    void HoldDownForPopup();
    void RunMenu(TPopupMenu& menu, TPoint at);
    void RunQuickMenu(TQuickPopupMenu& menu, TPoint at);
    void TintPopupWindow(TQuickPopupMenuWindow& window) const;
    void EndPopupPress();

    // BtnFade.cpp
    bool Fading() const { return fxLevel_ > 0 && fxLevel_ < FXFullLevel; }
    void JumpFX(bool on);
    void FXStep();

    // BtnGlyph.cpp
    void FreeGlyph();
    void BorrowGlyph(TDIBmp& strip);
    void MeasureCell(const TDIBmp& strip);
    void GlyphChanged(TObject* sender = nullptr);
    void CountStateCells();
    void ChooseGlyphBackground();
    void TrimToGlyph();

    // BtnPainting.cpp
    void PaintFramed(TRect face);
    int StateCellOffset() const;
    void DrawGlyph(const TRect& place);
    void DrawPlainCell(TPoint at, const TArea& cell);
    void DrawBlendedCell(TPoint at, const TArea& cell);
    TRect DrawCaption(const TRect& face, const TRect& glyph);
    void DrawArrow(const TRect& face, int size);
    bool HoverLights() const { return mouseOver_ && Options.Contains(tbOnOver); }

    TClickState clickState_ = NoPress;
    bool down_ = false;
    bool mouseOver_ = false;
    std::optional<bool> downAfterPopup_; ///< Has a value while a popup press holds the button down.

    TDIBmp ownGlyph_;
    TWeak<TDIBmp> sharedGlyph_;
    TWeak<TDIBmpList> bmpList_;
    TPoint cellSize_;
    int ilIndex_ = 0;
    TStateCells stateCells_;
    bool trimmed_ = false; ///< Shrunk to its glyph; the client rectangle still covers the former bounds.

    TFXType fxType_ = FX_None;
    TFXSpeed fxAttack_ = 85;
    TFXSpeed fxRelease_ = 64;
    int fxLevel_ = 0;
    bool fxRising_ = false;

    TBtnFrameStyle style_ = FS_Bitmap;
    TBtnLayout layout_;
    TShade shade_;
};
