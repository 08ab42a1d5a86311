#pragma once

#include "toolkit/Control.h"

struct TCreateParams {
    /// One name always goes with one `ClassStyle`: a control that changes the style gives a name of its own.
    const char* ClassName = "TWinControl";
    UINT ClassStyle = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    bool SystemClass = false; ///< `ClassName` is one of Windows' own controls.
    DWORD Style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    DWORD ExStyle = 0;
};

/// A control with a window, which is made when it is first needed and made again if someone destroys it.
/// It sits in a parent control or in a foreign parent window, and can be a parent itself.
class TWinControl : public TControl {
public:
    ~TWinControl() override;

    int TabOrder = -1;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TMouseWheelEvent OnMouseWheel;

    /// Makes the window, with those of its parents and children. Throws `EInvalidOperation` if it has nowhere to be.
    HWND Handle();
    /// Null while there is no window.
    HWND ExistingHandle() const { return handle_; }
    /// Makes an existing window anew, after a change to what `CreateParams` gives.
    void RecreateWnd();

    /// Either of these takes the control from wherever it is. Moving from one to the other keeps the window; with
    /// neither a parent nor a parent window it is destroyed.
    void SetParent(TWinControl* parent) override;
    void SetParentWindow(HWND window);
    HWND ParentWindow() const { return parentWindow_; }

    /// The children with and without a window, bottom first.
    const std::vector<TControl*>& Controls() const { return controls_; }
    /// The topmost visible windowless child that answers at a client point.
    TControl* ControlAtPos(TPoint at, bool allowDisabled);

    /// Keeps the control just large enough for its visible children.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);
    bool Focused() const { return handle_ && GetFocus() == handle_; }
    void SetFocus() { ::SetFocus(Handle()); }

    /// The control's own look, without its children. The base fills the background with `Color`.
    virtual void PaintWindow(HDC dc);

    TRect GetClientRect() const override;
    void Invalidate() override;
    TWinControl* WindowControl() override { return this; }
    void DefineProperties(TFiler& filer) override;

protected:
    virtual void CreateParams(TCreateParams& params) const;
    /// The window has just been made; its children's have not.
    virtual void WindowCreated() {}
    /// The window is about to go, at our wish or someone else's. This is the last chance to save its content.
    virtual void WindowDestroying() {}
    /// How much wider and higher than its client area the window will be; asked only while there is none.
    virtual TPoint FrameSize() const;

    void WndProc(TMessage& message) override;
    /// Windows' own handling of a message.
    void DefaultHandler(TMessage& message);

    /// Setting the key to 0 consumes it.
    virtual void KeyDown(WORD& key, TShiftState shift) { OnKeyDown(this, key, shift); }
    virtual void KeyUp(WORD& key, TShiftState shift) { OnKeyUp(this, key, shift); }
    virtual void KeyPress(char& key) { OnKeyPress(this, key); }

    /// Answers, for a control of Windows' own, its question to the parent which colours to paint in.
    virtual HBRUSH ControlColors(HDC /*dc*/) { return nullptr; }

    bool CMDialogChar(char key) override;
    void CMVisibleChanged() override;
    void CMEnabledChanged() override;
    void CMColorChanged() override;
    void CMFontChanged() override;
    void InsertChild(TComponent& child) override;
    void Loaded() override;

private:
    friend class TControl;

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    HWND HomeWindow();
    void CreateWnd();
    void DestroyWnd();
    void Attach(HWND window);
    void Detach();
    void MoveInto(TWinControl* parent, HWND parentWindow);

    void ChangeBounds(const TRect& bounds) override;
    TPoint ClientOrigin() override;
    void Resized(TPoint oldSize) override;
    void FollowWindow();
    void Realign();
    void AlignControls();
    void FitControls();

    bool HandleWindowMessage(TMessage& message);
    bool HandleInputMessage(TMessage& message);
    void RouteMouse(TMessage& message);
    /// Whether a button goes up while a control of ours holds the capture: that release belongs to the drag, whichever
    /// button it is, and Windows, which would make a menu of it here or in a foreign parent, never sees it. The holder
    /// need not have had the press itself: a number bar drags for its knob and its arrows.
    bool IsReleaseWithinDrag(UINT msg) const;
    bool RouteContextMenu(LPARAM position);
    bool ChooseCursor(const TMessage& message);
    bool HandleKey(TMessage& message);
    bool HandleChar(TMessage& message);

    HWND handle_ = nullptr;
    HWND parentWindow_ = nullptr;
    WNDPROC systemProcedure_ = nullptr;
    std::vector<TControl*> controls_;
    bool autoSize_ = false;
    bool tabStop_ = false;
    bool aligning_ = false;
};

/// The control of a window, if the window is one of this module's.
TWinControl* FindControl(HWND window);

/// The control under a screen point, disabled ones included; null over anyone else's window.
TControl* FindDragTarget(TPoint screenPoint);

/// Paints a control and then its windowless children on one device context. The control's own painting leaves out
/// what opaque children cover.
void PaintWithControls(TWinControl& control, HDC dc);

/// Forgets the table of windows.
void DoneWinControls();
