#pragma once

#include "controls/QuickControls.h"
#include "controls/panels/WPControlOptions.h"
#include "controls/panels/WallPaper.h"

/// A panel whose background is a bitmap, repeated from the client area's corner. Without one it shows its colour.
class TWPControl : public TExtraQuickCustomControl {
public:
    TWPControl();

    TWPControlOptions Options; ///< Stored only.
    TRect BorderWidths;        ///< Of the non-client border on each side. Applies when the window is made.
    TNotifyEvent OnMove;
    TNotifyEvent OnPaint; ///< Paints the client area on `Canvas`, in place of the wallpaper.

    /// Any change to it repaints the panel.
    TDIBmp& WallPaper() { return wallPaper_; }
    /// The panel keeps its own bitmap object, which shares the pixels.
    void SetWallPaper(const TPersistent* source) { wallPaper_.Assign(source); }

    void PaintWindow(HDC dc) override;
    void DefineProperties(TFiler& filer) override;

protected:
    /// Paints the non-client area with the painter's bitmap or, if it has none, as a raised bevel.
    void PaintBorder(TWallPaper painter);

    void CreateParams(TCreateParams& params) const override;
    TPoint FrameSize() const override;
    void WndProc(TMessage& message) override;

private:
    void WallPaperChanged(TObject*) { Invalidate(); }
    void TakeBorderFrom(RECT& window) const;

    TDIBmp wallPaper_;
    TWallPaper painter_{this};
};
