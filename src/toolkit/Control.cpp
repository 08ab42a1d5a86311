#include "toolkit/Control.h"

#include "toolkit/Capture.h"
#include "toolkit/Filer.h"
#include "toolkit/WinControl.h"

TControl::~TControl() {
    BeginDestruction();
    TControl::SetParent(nullptr);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_)
        return;
    if (TWinControl* former = std::exchange(parent_, nullptr)) {
        std::erase(former->controls_, this);
        former->Realign();
    }
    if (!parent)
        return;
    parent->controls_.push_back(this);
    parent_ = parent;
    CMParentColorChanged();
    CMParentFontChanged();
    parent->Realign();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    const TRect bounds = TArea{left, top, width, height}.Rect();
    if (bounds != bounds_)
        ChangeBounds(bounds);
}

void TControl::StoreBounds(const TRect& bounds) {
    if (bounds == bounds_)
        return;
    const TPoint oldSize = {Width(), Height()};
    bounds_ = bounds;
    const TWeak alive(this);
    WMWindowPosChanged();
    if (!alive)
        return;
    if (parent_)
        parent_->Realign();
    if (oldSize != TPoint{Width(), Height()})
        Resized(oldSize);
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    if (parent_)
        parent_->Realign();
}

void TControl::SetVisible(bool visible) {
    if (std::exchange(visible_, visible) == visible)
        return;
    const TWeak alive(this);
    CMVisibleChanged();
    if (!alive)
        return;
    if (parent_)
        parent_->Realign();
    if (!visible)
        TMouseCapture::CancelWithin(*this);
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    const TWeak alive(this);
    if (!enabled)
        TMouseCapture::CancelWithin(*this);
    if (!alive)
        return;
    enabled_ = enabled;
    CMEnabledChanged();
}

void TControl::SetCaption(std::string_view caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    CMTextChanged();
}

void TControl::SetColor(TColor color) {
    if (std::exchange(color_, color) == color)
        return;
    parentColor_ = false;
    CMColorChanged();
}

void TControl::SetParentColor(bool follow) {
    if (std::exchange(parentColor_, follow) != follow && parent_)
        CMParentColorChanged();
}

void TControl::CMParentColorChanged() {
    if (!parentColor_ || !parent_)
        return;
    SetColor(parent_->Color());
    parentColor_ = true;
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    parentFont_ = false;
    CMFontChanged();
}

void TControl::SetFontColor(TColor color) {
    font_.Color = color;
    SetFont(font_);
}

void TControl::SetParentFont(bool follow) {
    parentFont_ = follow;
    CMParentFontChanged();
}

void TControl::CMParentFontChanged() {
    if (!parentFont_ || !parent_)
        return;
    SetFont(parent_->Font());
    parentFont_ = true;
}

void TControl::Update() {
    const TWinControl* host = WindowControl();
    if (host && host->ExistingHandle())
        UpdateWindow(host->ExistingHandle());
}

bool TControl::MouseCapture() const {
    return GetCaptureControl() == this;
}

void TControl::SetMouseCapture(bool capture) {
    if (capture || MouseCapture())
        SetCaptureControl(capture ? this : nullptr);
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
    TMessage message{msg, wParam, lParam};
    WndProc(message);
    return message.Result;
}

void TControl::WndProc(TMessage& message) {
    const TPoint at = PointOf(message.LParam);
    if (const auto action = ButtonActionOf(message.Msg)) {
        if (action->Kind == TButtonAction::Release)
            return ButtonUp(action->Button, MouseShiftState(message.WParam), at);
        return ButtonDown(*action, MouseShiftState(message.WParam), at);
    }
    switch (message.Msg) {
    case WM_MOUSEMOVE:
        if (!ControlStyle.Contains(csNoStdEvents))
            MouseMove(MouseShiftState(message.WParam), at);
        break;
    case CM_MOUSEENTER: CMMouseEnter(); break;
    case CM_MOUSELEAVE: CMMouseLeave(); break;
    case CM_HITTEST: message.Result = CMHitTest(at); break;
    case CM_DESIGNHITTEST: message.Result = CMDesignHitTest(at); break;
    case CM_DIALOGCHAR: message.Result = CMDialogChar(static_cast<char>(message.WParam)); break;
    }
}

void TControl::ButtonDown(TButtonAction action, TShiftState shift, TPoint at) {
    const TWeak alive(this);
    const bool doubleClick = action.Kind == TButtonAction::DoubleClick && ControlStyle.Contains(csDoubleClicks);
    shift.Put(ssDouble, doubleClick);
    // Without the capture, the releases of earlier presses may have gone elsewhere.
    if (!MouseCapture())
        heldButtons_ = {};
    heldButtons_.Include(action.Button);
    keyedButtons_.Put(action.Button, ButtonIsDown(action.Button));

    bool capturedForPress = false;
    if (action.Button == mbLeft) {
        clicked_ = ControlStyle.Contains(csClickEvents) && !doubleClick;
        if (ControlStyle.Contains(csCaptureMouse)) {
            capturedForPress = !MouseCapture();
            SetMouseCapture(true);
        }
        if (alive && doubleClick && ControlStyle.Contains(csClickEvents))
            OnDblClick(this);
    }
    if (alive && !ControlStyle.Contains(csNoStdEvents))
        MouseDown(action.Button, shift, at);
    if (alive && capturedForPress)
        GiveBackCaptureOfUnseenRelease();
}

void TControl::GiveBackCaptureOfUnseenRelease() {
    // Every change of hands forgets the presses of the loser, so a press still on record has kept its capture.
    const bool pressInForce = Held(mbLeft) || Held(mbRight) || Held(mbMiddle);
    if (heldButtons_.Contains(mbLeft) && !pressInForce && MouseCapture())
        SetMouseCapture(false);
}

void TControl::ButtonUp(TMouseButton button, TShiftState shift, TPoint at) {
    const TWeak alive(this);
    heldButtons_.Exclude(button);
    if (button == mbLeft) {
        const bool click = std::exchange(clicked_, false) && GetClientRect().Contains(at);
        if (ControlStyle.Contains(csCaptureMouse))
            SetMouseCapture(false);
        if (alive && click)
            Click();
    }
    if (alive && !ControlStyle.Contains(csNoStdEvents))
        MouseUp(button, shift, at);
}

bool TControl::Held(TMouseButton button) const {
    // The loop of a menu, say, may have taken the release from the queue, which the key state follows.
    return heldButtons_.Contains(button) && (!keyedButtons_.Contains(button) || ButtonIsDown(button));
}

bool TControl::ShowContextMenu(TPoint screenPoint) {
    const TWeak alive(this);
    bool handled = false;
    DoContextPopup(ScreenToClient(screenPoint), handled);
    if (handled || !alive)
        return true;
    TPopupMenu* menu = GetPopupMenu();
    if (!menu)
        return false;
    menu->SetPopupComponent(this);
    menu->Popup(screenPoint);
    return true;
}

void TControl::CMMouseEnter() {
    if (parent_)
        parent_->Perform(CM_MOUSEENTER, 0, reinterpret_cast<LPARAM>(this));
}

void TControl::CMMouseLeave() {
    if (parent_)
        parent_->Perform(CM_MOUSELEAVE, 0, reinterpret_cast<LPARAM>(this));
}

void TControl::Loaded() {
    TComponent::Loaded();
    if (parent_)
        CMParentColorChanged();
}

void TControl::DefineProperties(TFiler& filer) {
    TComponent::DefineProperties(filer);
    filer.Property("Left", this, &TControl::SetLeft);
    filer.Property("Top", this, &TControl::SetTop);
    filer.Property("Width", this, &TControl::SetWidth);
    filer.Property("Height", this, &TControl::SetHeight);
    filer.Property("Align", this, &TControl::SetAlign);
    filer.Field("Anchors", Anchors);
    filer.Property("Visible", this, &TControl::SetVisible);
    filer.Property("Enabled", this, &TControl::SetEnabled);
    filer.Property("Caption", this, &TControl::SetCaption);
    filer.Property("Color", this, &TControl::SetColor);
    filer.Property("ParentColor", this, &TControl::SetParentColor);
    if (filer.Object("Font", font_))
        SetFont(font_);
    filer.Property("ParentFont", this, &TControl::SetParentFont);
    filer.Field("Cursor", Cursor);
    filer.Field("Hint", Hint);
    filer.Field("ShowHint", ShowHint);
    filer.Field("ParentShowHint", ParentShowHint);
    filer.Field("PopupMenu", PopupMenu);
    filer.Field("OnClick", OnClick);
    filer.Field("OnDblClick", OnDblClick);
    filer.Field("OnResize", OnResize);
    filer.Field("OnMouseDown", OnMouseDown);
    filer.Field("OnMouseMove", OnMouseMove);
    filer.Field("OnMouseUp", OnMouseUp);
}
