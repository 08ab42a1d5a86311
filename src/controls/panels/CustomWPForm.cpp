#include "controls/panels/CustomWPForm.h"

#include "controls/panels/ScreenArea.h"
#include "support/AllTools.h"
#include "support/WinTools.h"
#include "toolkit/Filer.h"

namespace {

/// How far a corner reaches along the border.
constexpr int CornerZone = 10;

enum TSide { Near, Middle, Far };

constexpr TSide SideOf(int at, int nearEnd, int farStart) {
    return at < nearEnd ? Near : at >= farStart ? Far : Middle;
}

/// By the vertical side, then the horizontal one.
constexpr LRESULT HitCodes[3][3] = {
    {HTTOPLEFT, HTTOP, HTTOPRIGHT},
    {HTLEFT, HTCLIENT, HTRIGHT},
    {HTBOTTOMLEFT, HTBOTTOM, HTBOTTOMRIGHT},
};

/// The client length that a dragged one snaps to: the collapsed length, or the nearest step from the minimum.
int SnapLength(int length, int collapsed, int minimum, int step) {
    if (length < collapsed + (minimum - collapsed) / 2)
        return collapsed;
    step = IntMax(step, 1);
    return minimum + IntMax((length - minimum + step / 2) / step * step, 0);
}

void SetLength(LONG& nearEdge, LONG& farEdge, int length, bool nearEdgeMoves) {
    if (nearEdgeMoves)
        nearEdge = farEdge - length;
    else
        farEdge = nearEdge + length;
}

} // namespace

void TCustomWPForm::SetBorder(const TRect& border) {
    const TPoint client{ClientWidth(), ClientHeight()};
    border_ = border;

    const TWeak alive(this);
    if (ExistingHandle())
        SetWindowPos(Handle(), nullptr, Left(), Top(), Width(), Height(),
                     SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!alive || Maximized())
        return;
    const TPoint lost = client - TPoint{ClientWidth(), ClientHeight()};
    SetBounds(Left() - lost.X / 2, Top() - lost.Y / 2, Width() + lost.X, Height() + lost.Y);
}

void TCustomWPForm::SetClientBounds(int left, int top, int clientWidth, int clientHeight) {
    SetBounds(left, top, clientWidth + FrameSize().X, clientHeight + FrameSize().Y);
}

bool TCustomWPForm::Captionized() const {
    return (CollapsedClient.X < MinClient.X && ClientWidth() <= CollapsedClient.X) ||
           (CollapsedClient.Y < MinClient.Y && ClientHeight() <= CollapsedClient.Y);
}

void TCustomWPForm::SetCaptionized(bool captionized) {
    if (captionized == Captionized())
        return;
    if (captionized)
        savedClient_ = {ClientWidth(), ClientHeight()};
    const TPoint client = captionized ? CollapsedClient : savedClient_;
    SetClientBounds(Left(), Top(), client.X, client.Y);
}

void TCustomWPForm::SetMaximized(bool maximized) {
    if (maximized == Maximized())
        return;
    const TWeak parent = Parent();
    if (parent)
        ClearWindowRegion(*parent);
    const bool animated = GetMinimizeAnimation();
    if (animated)
        SetMinimizeAnimation(false);

    SetWindowState(maximized ? wsMaximized : wsNormal);

    if (animated)
        SetMinimizeAnimation(true);
    if (parent)
        RestoreWindowRegion(*parent);
}

void TCustomWPForm::CreateParams(TCreateParams& params) const {
    TForm::CreateParams(params);
    // Without it Windows runs no sizing loop, whatever the hit test says.
    params.Style |= WS_THICKFRAME;
}

void TCustomWPForm::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_ERASEBKGND: message.Result = TRUE; break;
    case WM_NCCALCSIZE: WMNCCalcSize(message.Record<RECT>()); break;
    case WM_NCHITTEST: message.Result = WMNCHitTest(PointOf(message.LParam)); break;
    case WM_SIZING:
        WMSizing(LOWORD(message.WParam), message.Record<RECT>());
        DefaultHandler(message);
        message.Result = -1;
        break;
    case WM_WINDOWPOSCHANGING:
        WMWindowPosChanging(message.Record<WINDOWPOS>());
        TForm::WndProc(message);
        break;
    case WM_GETMINMAXINFO:
        TForm::WndProc(message);
        WMGetMinMaxInfo(message.Record<MINMAXINFO>());
        break;
    case MsgEndSizing: EndSizing(); break;
    default: TForm::WndProc(message);
    }
}

void TCustomWPForm::WMNCCalcSize(RECT& window) {
    TRect client = FromWin32(window).Within(border_);
    if (OnCalcBorder) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        GetWindowPlacement(ExistingHandle(), &placement);
        OnCalcBorder(this, placement.showCmd, client);
    }
    window = ToWin32(client);
}

LRESULT TCustomWPForm::WMNCHitTest(TPoint screenPoint) {
    if (Maximized() || Align() != alNone)
        return HTCLIENT;
    const TPoint at = ScreenToClient(screenPoint) + border_.TopLeft();
    const bool fixedX = MinClient.X == MaxClient.X;
    const bool fixedY = MinClient.Y == MaxClient.Y;

    TSide row = fixedY ? Middle : SideOf(at.Y, border_.Top, Height() - border_.Bottom);
    TSide column = fixedX ? Middle : SideOf(at.X, border_.Left, Width() - border_.Right);
    if (row != Middle && !fixedX)
        column = SideOf(at.X, border_.Left + CornerZone, Width() - CornerZone);
    else if (column != Middle && !fixedY)
        row = SideOf(at.Y, border_.Top + CornerZone, Height() - CornerZone);
    return HitCodes[row][column];
}

void TCustomWPForm::WMSizing(WPARAM edge, RECT& drag) {
    const TPoint frame = FrameSize();
    TPoint client = TPoint{drag.right - drag.left, drag.bottom - drag.top} - frame;
    const bool horizontal = client.X + frame.X != Width() && edge != WMSZ_TOP && edge != WMSZ_BOTTOM;
    const bool vertical = client.Y + frame.Y != Height() && edge != WMSZ_LEFT && edge != WMSZ_RIGHT;

    if (horizontal)
        client.X = SnapLength(client.X, CollapsedClient.X, MinClient.X, SizeStep.X);
    // The width collapses only together with a change of the height.
    if (vertical)
        client.Y = SnapLength(client.Y, CollapsedClient.Y, MinClient.Y, SizeStep.Y);
    else
        client.X = EnsureRange(client.X, MinClient.X, MaxClient.X);

    const TPoint size = client + frame;
    SetLength(drag.left, drag.right, size.X, edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT);
    SetLength(drag.top, drag.bottom, size.Y, edge < WMSZ_BOTTOM);

    if (Options.Contains(wpNoFlickerSizing) && Parent() && size != TPoint{Width(), Height()}) {
        LockWindowUpdate(Parent()->Handle());
        PostMessageA(Handle(), MsgEndSizing, 0, 0);
    }
}

void TCustomWPForm::EndSizing() {
    LockWindowUpdate(nullptr);
    if (Parent())
        Parent()->Update();
}

void TCustomWPForm::WMWindowPosChanging(WINDOWPOS& position) const {
    const bool moves = (position.flags & SWP_NOMOVE) == 0;
    const bool sizes = (position.flags & SWP_NOSIZE) == 0;
    if (moves && sizes && IsZoomed(position.hwnd)) {
        // The client area covers it all, and the border lies outside.
        const TRect area = Parent() ? Parent()->GetClientRect() : MaximizedArea(position.hwnd);
        position.x = area.Left - border_.Left;
        position.y = area.Top - border_.Top;
        position.cx = area.Width() + FrameSize().X;
        position.cy = area.Height() + FrameSize().Y;
        return;
    }

    const TPoint wanted = moves ? TPoint{position.x, position.y} : BoundsRect().TopLeft();
    if (const TPoint corner = KeepOnScreen(wanted, sizes ? position.cx : Width()); corner != wanted) {
        position.x = corner.X;
        position.y = corner.Y;
        position.flags &= ~SWP_NOMOVE;
    }
}

TPoint TCustomWPForm::KeepOnScreen(TPoint corner, int width) const {
    if (!Parent() && !KeepFormsOnScreen)
        return corner;
    const TRect area = Parent() ? ReachableArea(Parent()->GetClientRect()) : ScreenArea();
    return {EnsureRange(corner.X, area.Left - width, area.Right), EnsureRange(corner.Y, area.Top, area.Bottom)};
}

void TCustomWPForm::WMWindowPosChanged() {
    if (!Captionized())
        savedClient_ = {ClientWidth(), ClientHeight()};
    TForm::WMWindowPosChanged();
}

void TCustomWPForm::WMGetMinMaxInfo(MINMAXINFO& info) const {
    info.ptMinTrackSize = ToWin32(CollapsedClient + FrameSize());
    info.ptMaxTrackSize = ToWin32(MaxClient + FrameSize());
}

void TCustomWPForm::DefineProperties(TFiler& filer) {
    TForm::DefineProperties(filer);
    filer.Field("OnCalcBorder", OnCalcBorder);
    filer.Field("Options", Options);
    filer.Property("Captionized", this, &TCustomWPForm::SetCaptionized);
    filer.Property("Maximized", this, &TCustomWPForm::SetMaximized);
}
