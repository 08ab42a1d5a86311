#pragma once

#include "toolkit/Component.h"
#include "toolkit/Font.h"
#include "toolkit/Input.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/Screen.h"

class TWinControl;

// The toolkit's own messages. `Perform` delivers them, and `WndProc` turns each into the operation of its name.
inline constexpr UINT CM_DIALOGCHAR = 0xB006;    ///< WParam: the character.
inline constexpr UINT CM_HITTEST = 0xB00A;       ///< LParam: the point.
inline constexpr UINT CM_MOUSEENTER = 0xB013;    ///< LParam: null, or the child that passes it on.
inline constexpr UINT CM_MOUSELEAVE = 0xB014;    ///< LParam: the same.
inline constexpr UINT CM_DESIGNHITTEST = 0xB01C; ///< LParam: the point.
inline constexpr UINT CM_RELEASE = 0xB021;       ///< Posted to a form by `TForm::Release`.

enum TControlStyleFlag {
    csAcceptsControls,
    csCaptureMouse, ///< A left press captures the mouse until its release.
    csDesignInteractive,
    csClickEvents, ///< A left press and release inside the control is a click.
    csSetCaption,
    csOpaque,       ///< The control paints all of its bounds.
    csDoubleClicks, ///< Without it, a double click is two presses.
    csNoStdEvents,  ///< No `MouseDown`, `MouseMove`, `MouseUp` or key operations.
};
using TControlStyle = TSet<TControlStyleFlag>;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

constexpr const char* EnumNames(TAlign) {
    return "alNone alTop alBottom alLeft alRight alClient";
}

enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;

constexpr const char* EnumNames(TAnchorKind) {
    return "akLeft akTop akRight akBottom";
}

/// Something with bounds on a parent: a `TGraphicControl` or a `TWinControl`.
///
/// Any event may destroy the control. The toolkit touches nothing afterwards, and an override that goes on after an
/// event or a base operation checks a `TWeak` first. The exception is `OnResize`, which fires in the middle of the
/// parent's layout and must not destroy, add or remove a control.
class TControl : public TComponent {
public:
    ~TControl() override;

    TControlStyle ControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    TAnchors Anchors = {akLeft, akTop};
    TCursor Cursor = crDefault;
    std::string Hint;
    bool ShowHint = false;
    bool ParentShowHint = true;
    TWeak<TPopupMenu> PopupMenu;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);

    /// In the parent's client coordinates; for a top-level window, in the screen's.
    const TRect& BoundsRect() const { return bounds_; }
    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    /// For a windowless control this is where it answers the mouse, which may be more or less than its bounds.
    virtual TRect GetClientRect() const { return {0, 0, Width(), Height()}; }
    int ClientWidth() const { return GetClientRect().Right; }
    int ClientHeight() const { return GetClientRect().Bottom; }
    void SetClientWidth(int width) { SetWidth(width + Width() - ClientWidth()); }
    void SetClientHeight(int height) { SetHeight(height + Height() - ClientHeight()); }
    TPoint ClientToScreen(TPoint point) { return point + ClientOrigin(); }
    TPoint ScreenToClient(TPoint point) { return point - ClientOrigin(); }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);

    TColor Color() const { return color_; }
    /// A different colour also clears `ParentColor`.
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool follow);
    const TFont& Font() const { return font_; }
    /// Also clears `ParentFont`.
    void SetFont(const TFont& font);
    void SetFontColor(TColor color);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool follow);

    /// Asks for a repaint. No window is made for it.
    virtual void Invalidate() = 0;
    /// Paints now what is waiting to be repainted in the control's window.
    void Update();

    /// The windowed control whose window shows this one: itself or its parent. May be null.
    virtual TWinControl* WindowControl() = 0;

    /// See Capture.h.
    bool MouseCapture() const;
    void SetMouseCapture(bool capture);

    virtual void Click() { OnClick(this); }

    /// Hands a message to `WndProc` directly. Exceptions pass to the caller.
    LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

    void DefineProperties(TFiler& filer) override;

protected:
    /// An override handles the messages that it cares for and passes the others, and any that it only adds to, on.
    virtual void WndProc(TMessage& message);

    virtual void MouseDown(TMouseButton button, TShiftState shift, TPoint at) { OnMouseDown(this, button, shift, at); }
    virtual void MouseMove(TShiftState shift, TPoint at) { OnMouseMove(this, shift, at); }
    virtual void MouseUp(TMouseButton button, TShiftState shift, TPoint at) { OnMouseUp(this, button, shift, at); }
    /// Keeps the release of the current left press from being a click.
    void CancelClick() { clicked_ = false; }
    /// The press of the button on this control is still in force: neither released, nor ended by a lost capture or a
    /// cancelled mode, nor taken by a loop that told nobody. A handler of the press that runs a dialog, say, may have
    /// ended it.
    bool Held(TMouseButton button) const;

    /// The menu that a right click opens.
    virtual TPopupMenu* GetPopupMenu() { return PopupMenu; }
    /// Runs before that menu opens; setting `handled` keeps it shut.
    virtual void DoContextPopup(TPoint /*at*/, bool& /*handled*/) {}

    /// The control has moved or changed its size.
    virtual void WMWindowPosChanged() {}
    /// Asked after the client rectangle has been hit.
    virtual bool CMHitTest(TPoint /*at*/) { return true; }
    virtual bool CMDesignHitTest(TPoint /*at*/) { return false; }
    /// Offers an accelerator key; true takes it.
    virtual bool CMDialogChar(char /*key*/) { return false; }
    /// The base passes these two on to the parent.
    virtual void CMMouseEnter();
    virtual void CMMouseLeave();

    virtual void CMVisibleChanged() = 0;
    virtual void CMEnabledChanged() { Invalidate(); }
    virtual void CMColorChanged() { Invalidate(); }
    virtual void CMFontChanged() { Invalidate(); }
    virtual void CMTextChanged() {}
    /// Also comes when the control enters a parent, and after it was loaded into one.
    virtual void CMParentColorChanged();
    void CMParentFontChanged();

    void Loaded() override;

private:
    friend class TGraphicControl;
    friend class TWinControl;
    friend class TMouseCapture;

    /// Moves the control on the screen, and sees to it that `StoreBounds` follows.
    virtual void ChangeBounds(const TRect& bounds) = 0;
    virtual TPoint ClientOrigin() = 0;
    void StoreBounds(const TRect& bounds);
    /// The size has changed from `oldSize`.
    virtual void Resized(TPoint /*oldSize*/) { OnResize(this); }

    void ButtonDown(TButtonAction action, TShiftState shift, TPoint at);
    void ButtonUp(TMouseButton button, TShiftState shift, TPoint at);
    /// A loop in a handler of a left press may have taken its release unseen. The capture taken for that press would
    /// then keep the next click, wherever it was aimed; it goes back unless another press of the control is in force.
    void GiveBackCaptureOfUnseenRelease();
    bool ShowContextMenu(TPoint screenPoint);

    TWinControl* parent_ = nullptr;
    TRect bounds_;
    TAlign align_ = alNone;
    std::string caption_;
    TFont font_;
    TColor color_ = clWindow;
    TSet<TMouseButton> heldButtons_;
    /// Those that the thread's key state had down at their press, as real input has and a message sent by code has not.
    TSet<TMouseButton> keyedButtons_;
    bool clicked_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    bool parentColor_ = true;
    bool parentFont_ = true;
};
