#pragma once

#include "runtime/Event.h"
#include "runtime/Object.h"
#include "toolkit/Font.h"

#include <string_view>

enum TBrushStyle { bsSolid, bsClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid; ///< `bsClear` leaves the background of text alone. Fills do not look at it.
};

struct TPen {
    TColor Color = clBlack;
};

/// Draws on a borrowed device context. Every operation selects what it needs and puts back what was there, so the
/// font, pen and brush apply to the canvas's own operations only, not to GDI calls on `Handle()`.
class TCanvas : public TObject {
public:
    TFont Font;
    TPen Pen;
    TBrush Brush;
    DWORD CopyMode = SRCCOPY;
    TNotifyEvent OnChanging; ///< Fires before the handle is given out or drawn on, and may exchange it.

    /// Throws `EInvalidOperation` if there is nothing to draw on.
    HDC Handle();
    void SetHandle(HDC dc) { dc_ = dc; }
    bool HandleAllocated() const { return dc_ != nullptr; }

    TRect ClipRect();
    void FillRect(const TRect& rect);
    void FrameRect(const TRect& rect);
    void MoveTo(TPoint point) { penPosition_ = point; }
    /// Leaves out the end point.
    void LineTo(TPoint point);
    void SetPixel(TPoint point, TColor color);

    void TextOut(TPoint at, std::string_view text);
    /// Draws with the given DT_ flags.
    void TextRect(const TRect& rect, std::string_view text, UINT flags);

    // Measuring needs no handle: an unbound canvas measures for the screen.

    /// The rectangle that `TextRect` would need, from the corner of `rect` (DT_CALCRECT).
    TRect MeasureText(const TRect& rect, std::string_view text, UINT flags) const;
    int TextWidth(std::string_view text) const { return TextExtent(text).X; }
    int TextHeight(std::string_view text) const { return TextExtent(text).Y; }

protected:
    /// The device context to use while none is bound; null here.
    virtual HDC DefaultHandle() { return nullptr; }

private:
    friend class TCanvasBinding;

    TPoint TextExtent(std::string_view text) const;

    HDC dc_ = nullptr;
    TPoint penPosition_;
};

/// Lends a device context to a canvas for a scope. Bindings nest, and the canvas may die meanwhile.
class TCanvasBinding {
public:
    TCanvasBinding(TCanvas& canvas, HDC dc) : canvas_(&canvas), previous_(canvas.dc_) { canvas.dc_ = dc; }
    TCanvasBinding(const TCanvasBinding&) = delete;
    TCanvasBinding& operator=(const TCanvasBinding&) = delete;
    ~TCanvasBinding() {
        if (canvas_)
            canvas_->dc_ = previous_;
    }

private:
    TWeak<TCanvas> canvas_;
    HDC previous_;
};
