// Where a windowed control and its children are, and how they are painted together.

#include "toolkit/WinControl.h"

#include "runtime/ScopeExit.h"
#include "toolkit/ControlCanvas.h"
#include "toolkit/DeviceContext.h"

#include <algorithm>
#include <utility>

namespace {

bool IsWindowless(TControl* control) {
    return control->WindowControl() != control;
}

/// Cuts the place of an aligned control off the space that is still free.
TRect TakeSpace(TRect& free, const TControl& control) {
    TRect place = free;
    switch (control.Align()) {
    case alTop: free.Top = place.Bottom = free.Top + control.Height(); break;
    case alBottom: free.Bottom = place.Top = free.Bottom - control.Height(); break;
    case alLeft: free.Left = place.Right = free.Left + control.Width(); break;
    case alRight: free.Right = place.Left = free.Right - control.Width(); break;
    default: break;
    }
    return place;
}

struct TSpan {
    int Start;
    int Length;
};

/// Follows a parent that has grown along one axis: stretches between two anchors, moves with the far one, and stays
/// centred without any.
TSpan FollowAnchors(TSpan span, bool nearAnchor, bool farAnchor, int growth) {
    if (nearAnchor)
        return {span.Start, span.Length + (farAnchor ? growth : 0)};
    return {span.Start + (farAnchor ? growth : growth / 2), span.Length};
}

bool ShowsIn(TControl* control, const TRect& clip) {
    const RECT bounds = ToWin32(control->BoundsRect());
    const RECT box = ToWin32(clip);
    RECT common;
    return IsWindowless(control) && control->Visible() && IntersectRect(&common, &bounds, &box);
}

/// False if the opaque children leave nothing.
bool ExcludeOpaqueControls(const TWinControl& parent, HDC dc, const TRect& clip) {
    bool excluded = false;
    for (TControl* control : parent.Controls()) {
        if (ShowsIn(control, clip) && control->ControlStyle.Contains(csOpaque)) {
            ExcludeRect(dc, control->BoundsRect());
            excluded = true;
        }
    }
    return !excluded || CanDraw(dc);
}

} // namespace

TRect TWinControl::GetClientRect() const {
    if (RECT client; handle_ && ::GetClientRect(handle_, &client))
        return FromWin32(client);
    const TPoint frame = FrameSize();
    return {0, 0, Width() - frame.X, Height() - frame.Y};
}

TPoint TWinControl::FrameSize() const {
    TCreateParams params;
    CreateParams(params);
    RECT frame{};
    AdjustWindowRectEx(&frame, params.Style, FALSE, params.ExStyle);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

TPoint TWinControl::ClientOrigin() {
    POINT origin{};
    ::ClientToScreen(Handle(), &origin);
    return FromWin32(origin);
}

void TWinControl::ChangeBounds(const TRect& bounds) {
    if (handle_)
        SetWindowPos(handle_, nullptr, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    else
        StoreBounds(bounds);
}

/// Takes the bounds from the window, which has the last word on them.
void TWinControl::FollowWindow() {
    RECT bounds;
    if (!GetWindowRect(handle_, &bounds) || IsIconic(handle_))
        return;
    if (GetWindowLongA(handle_, GWL_STYLE) & WS_CHILD)
        MapWindowPoints(nullptr, GetParent(handle_), reinterpret_cast<POINT*>(&bounds), 2);
    StoreBounds(FromWin32(bounds));
}

void TWinControl::Resized(TPoint oldSize) {
    for (TControl* control : controls_) {
        if (Loading() || aligning_ || control->Align() != alNone)
            continue;
        const TAnchors anchors = control->Anchors;
        const TSpan x = FollowAnchors({control->Left(), control->Width()}, anchors.Contains(akLeft),
                                      anchors.Contains(akRight), Width() - oldSize.X);
        const TSpan y = FollowAnchors({control->Top(), control->Height()}, anchors.Contains(akTop),
                                      anchors.Contains(akBottom), Height() - oldSize.Y);
        control->SetBounds(x.Start, y.Start, x.Length, y.Length);
    }
    Realign();
    TControl::Resized(oldSize);
}

void TWinControl::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    Realign();
}

void TWinControl::Realign() {
    if (Loading() || Destroying() || std::exchange(aligning_, true))
        return;
    const TScopeExit done([this] { aligning_ = false; });
    if (autoSize_)
        FitControls();
    if (std::ranges::any_of(controls_, [](const TControl* control) { return control->Align() != alNone; }))
        AlignControls();
}

void TWinControl::AlignControls() {
    TRect free = GetClientRect();
    for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* control : controls_) {
            if (control->Align() != align || !control->Visible())
                continue;
            const TRect place = TakeSpace(free, *control);
            control->SetBounds(place.Left, place.Top, place.Width(), place.Height());
        }
    }
}

void TWinControl::FitControls() {
    TPoint extent;
    for (const TControl* control : controls_)
        if (control->Visible())
            extent = {std::max(extent.X, control->BoundsRect().Right),
                      std::max(extent.Y, control->BoundsRect().Bottom)};
    if (extent != TPoint{})
        SetBounds(Left(), Top(), extent.X + Width() - ClientWidth(), extent.Y + Height() - ClientHeight());
}

TControl* TWinControl::ControlAtPos(TPoint at, bool allowDisabled) {
    for (std::size_t i = controls_.size(); i-- > 0;) {
        TControl* control = controls_[i];
        const TPoint local = at - control->BoundsRect().TopLeft();
        if (IsWindowless(control) && control->Visible() && (allowDisabled || control->Enabled()) &&
            control->GetClientRect().Contains(local) && control->Perform(CM_HITTEST, 0, PackPoint(local)))
            return control;
    }
    return nullptr;
}

TControl* FindDragTarget(TPoint screenPoint) {
    TWinControl* host = FindControl(WindowFromPoint(ToWin32(screenPoint)));
    if (!host)
        return nullptr;
    const TPoint at = host->ScreenToClient(screenPoint);
    // Windows passes over disabled windows.
    for (TControl* control : host->Controls())
        if (!IsWindowless(control) && control->Visible() && !control->Enabled() && control->BoundsRect().Contains(at))
            return control;
    TControl* control = host->ControlAtPos(at, true);
    return control ? control : host;
}

void TWinControl::PaintWindow(HDC dc) {
    TCanvas canvas;
    canvas.SetHandle(dc);
    canvas.Brush.Color = Color();
    canvas.FillRect(canvas.ClipRect());
}

void PaintWithControls(TWinControl& control, HDC dc) {
    const TWeak alive(&control);
    const TRect clip = ClipBox(dc);
    if (const TSavedDC saved(dc); ExcludeOpaqueControls(control, dc, clip))
        control.PaintWindow(dc);

    for (std::size_t i = 0; alive && i < control.Controls().size(); ++i) {
        TControl* child = control.Controls()[i];
        if (!ShowsIn(child, clip))
            continue;
        const TSavedDC saved(dc);
        EnterBounds(dc, child->BoundsRect());
        child->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc));
    }
}
