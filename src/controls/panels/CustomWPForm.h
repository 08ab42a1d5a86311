#pragma once

#include "controls/panels/WPControlOptions.h"
#include "toolkit/Form.h"

/// Gets the window's show state (an SW_ value) and the client rectangle that is being worked out, which it may change.
using TOnCalcBorderEvent = TEvent<TObject*, UINT, TRect&>;

/// Whether top-level borderless forms are held within the `ScreenArea`.
inline constinit bool KeepFormsOnScreen = true;

/// A form without Windows' caption and frame. It has a border of its own choosing, by which it is sized in steps, can
/// collapse to a small size, and cannot be moved out of reach.
class TCustomWPForm : public TForm {
public:
    /// Posted to the form itself after a sizing step with `wpNoFlickerSizing`.
    static constexpr UINT MsgEndSizing = WM_USER + 364;

    // Client sizes. A dimension whose minimum equals its maximum cannot be dragged.
    TPoint MinClient;
    TPoint MaxClient = {30000, 30000};
    TPoint SizeStep = {1, 1}; ///< Counted from `MinClient`.
    TPoint CollapsedClient;   ///< No larger than `MinClient`.

    TWPControlOptions Options = {wpPlainBackground};
    TOnCalcBorderEvent OnCalcBorder;

    /// The border's width on each side.
    const TRect& Border() const { return border_; }
    /// The client area keeps its size and its centre; that of a maximised form keeps covering its area.
    virtual void SetBorder(const TRect& border);
    /// For a descendant that paints a caption of its own.
    virtual int CaptionHeight() const { return 0; }

    void SetClientBounds(int left, int top, int clientWidth, int clientHeight);

    /// Whether the form is collapsed. Clearing it brings back the last size at which it was not.
    bool Captionized() const;
    void SetCaptionized(bool captionized);

    bool Maximized() const { return WindowState() == wsMaximized; }
    /// Not animated, and a parent shows nothing until it is done.
    void SetMaximized(bool maximized);

    void DefineProperties(TFiler& filer) override;

protected:
    void CreateParams(TCreateParams& params) const override;
    TPoint FrameSize() const override { return {border_.Left + border_.Right, border_.Top + border_.Bottom}; }
    void WndProc(TMessage& message) override;
    void WMWindowPosChanged() override;

private:
    void WMNCCalcSize(RECT& window);
    LRESULT WMNCHitTest(TPoint screenPoint);
    void WMSizing(WPARAM edge, RECT& drag);
    void WMWindowPosChanging(WINDOWPOS& position) const;
    void WMGetMinMaxInfo(MINMAXINFO& info) const;
    void EndSizing();
    TPoint KeepOnScreen(TPoint corner, int width) const;

    TRect border_;
    TPoint savedClient_;
};
