#pragma once

#include "toolkit/BorderStyle.h"
#include "toolkit/ControlCanvas.h"
#include "toolkit/WinControl.h"

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize };

constexpr const char* EnumNames(TBorderIcon) {
    return "biSystemMenu biMinimize biMaximize";
}

enum TFormStyle { fsNormal, fsStayOnTop };

constexpr const char* EnumNames(TFormStyle) {
    return "fsNormal fsStayOnTop";
}

enum TWindowState { wsNormal, wsMinimized, wsMaximized };

/// A top-level window, owned by the application's window, unless it is given a parent. It starts hidden.
class TForm : public TWinControl {
public:
    TForm();

    TControlCanvas Canvas{*this};
    TNotifyEvent OnCreate;

    // These three apply when the window is made.
    TBorderStyle BorderStyle = TBorderStyle::bsSizeable;
    TSet<TBorderIcon> BorderIcons = {biSystemMenu, biMinimize, biMaximize};
    TFormStyle FormStyle = fsNormal;

    /// Fires `OnCreate`, once the form is constructed and read. A failure is shown to the user, not passed on.
    void DoCreate();

    /// Hides the form.
    void Close() { SetVisible(false); }

    /// Frees a form later, when the messages already waiting for it have been handled (CM_RELEASE). A form without a
    /// window, or whose window is destroyed meanwhile, has the hidden window take the message.
    static void Release(std::unique_ptr<TForm> form);
    /// For the hidden window: hands its CM_RELEASE to a form that is still waiting for it.
    static void DeliverRelease(TForm* form);
    /// Frees the released forms now, for a host that will pump no more messages.
    static void FreeReleased();

    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);

    bool AlphaBlend() const { return alphaBlend_; }
    void SetAlphaBlend(bool blend);
    std::uint8_t AlphaBlendValue() const { return alphaBlendValue_; }
    void SetAlphaBlendValue(std::uint8_t opacity);

    /// Binds the canvas and calls `Paint`.
    void PaintWindow(HDC dc) override;
    void DefineProperties(TFiler& filer) override;

protected:
    /// The base fills the background with `Color`.
    virtual void Paint();
    /// The base frees the form, if it has been released.
    virtual void CMRelease();

    void CreateParams(TCreateParams& params) const override;
    void WindowCreated() override;
    void WndProc(TMessage& message) override;
    void CMVisibleChanged() override;
    void CMTextChanged() override;

private:
    void ApplyAlphaBlend();

    TWindowState stateWhenShown_ = wsNormal;
    std::uint8_t alphaBlendValue_ = 255;
    bool alphaBlend_ = false;
};
