#include "controls/panels/WPControl.h"

#include "controls/BtnFrames.h"
#include "toolkit/DeviceContext.h"
#include "toolkit/Filer.h"

namespace {

/// The client area, measured from the window's corner.
TRect ClientInWindow(HWND window) {
    RECT outer{};
    RECT client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -outer.left, -outer.top);
    return FromWin32(client);
}

} // namespace

TWPControl::TWPControl() {
    ControlStyle = ControlStyle + csAcceptsControls + csOpaque;
    ParentShowHint = false;
    ShowHint = true;
    SetColor(clBlack);
    wallPaper_.OnChange = Bind<&TWPControl::WallPaperChanged>(this);
    painter_.Bitmap = &wallPaper_;
}

void TWPControl::PaintWindow(HDC dc) {
    if (OnPaint) {
        const TCanvasBinding binding(Canvas, dc);
        OnPaint(this);
    } else {
        painter_.PaintTiled(dc, ClientWidth(), ClientHeight());
    }
}

void TWPControl::DefineProperties(TFiler& filer) {
    TExtraQuickCustomControl::DefineProperties(filer);
    filer.Field("Options", Options);
    filer.Object("WallPaper", wallPaper_);
    filer.Field("OnMove", OnMove);
    filer.Field("OnPaint", OnPaint);
}

void TWPControl::PaintBorder(TWallPaper painter) {
    const TWindowDC windowDC(Handle(), TWindowDC::WholeWindow);
    const TSavedDC dc(windowDC);
    const TRect outline = WindowOutline(Handle());
    const TRect client = ClientInWindow(Handle());
    if (painter.Bitmap) {
        ExcludeRect(dc, client);
        painter.Offset = {};
        painter.PaintTiled(dc, outline.Right, outline.Bottom);
        return;
    }

    Frame3D(dc, outline, clBlack, clBlack);
    if (client.Left >= 2) {
        ExcludeRect(dc, client);
        const TShade shade = MakeBevelColors(ColorToRGB(Color()), DefaultBevelDepth);
        Frame3D(dc, {1, 1, outline.Right - 1, outline.Bottom - 1}, shade.Light, shade.Dark);
        FillRectFast(dc, {2, 2, outline.Right - 2, outline.Bottom - 2}, shade.Color);
    }
}

void TWPControl::CreateParams(TCreateParams& params) const {
    TExtraQuickCustomControl::CreateParams(params);
    params.ClassName = "TWPControl";
    params.ClassStyle &= ~(CS_HREDRAW | CS_VREDRAW);
}

TPoint TWPControl::FrameSize() const {
    return {BorderWidths.Left + BorderWidths.Right, BorderWidths.Top + BorderWidths.Bottom};
}

void TWPControl::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_NCCALCSIZE: TakeBorderFrom(message.Record<RECT>()); return;
    case WM_NCHITTEST: message.Result = HTCLIENT; return;
    case WM_NCPAINT: PaintBorder(painter_); return;
    }
    const TWeak alive(this);
    TExtraQuickCustomControl::WndProc(message);
    if (message.Msg == WM_MOVE && alive)
        OnMove(this);
}

void TWPControl::TakeBorderFrom(RECT& window) const {
    window = ToWin32(FromWin32(window).Within(BorderWidths));
}
