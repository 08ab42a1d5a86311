/*
 * Lets a drag run on past the screen edges. HideMouseCursor notes where the pointer was,
 * ReadMouseDelta then returns the travel since the last read and moves the pointer back inside
 * when it nears an edge, and RestoreMouseCursor ends the drag. The state lies in variables shared
 * by the whole process, so there is one drag at a time. InitDragPointer has to come first, as it
 * measures the rectangle that the wrapping needs.
 */
#include "controls/common/DragPointer.h"

#include "controls/QuickRegistry.h"
#include "controls/panels/ScreenArea.h"
#include "support/AllTools.h"
#include "toolkit/Input.h"
#include "toolkit/Module.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int WrapMargin = 32;

std::optional<TPoint> DragStartPos; // Set while the pointer is hidden.
TPoint LastMousePos;
TRect MouseWrapRect;
bool stylusMode = false;

// Jumps by the distance between the margins, which keeps the overshoot. Between 32 and 1888 the
// position 1890 becomes 34, and 30 becomes 1886.
int Wrap(int position, int low, int high) {
    // Without room between the margins, every jump would call for another.
    if (low >= high)
        return position;
    if (position < low)
        return position + (high - low);
    if (position > high)
        return position - (high - low);
    return position;
}

} // namespace

void HideMouseCursor(TPoint at) {
    if (DragStartPos)
        return;
    // ShowCursor counts its calls, so the test above keeps one hiding matched by one showing.
    ShowCursor(FALSE);
    DragStartPos = at;
    LastMousePos = at;
}

bool RestoreMouseCursor() {
    if (!DragStartPos)
        return false;
    // The pointer was not moved for a stylus, so it stays where the pen is.
    if (!stylusMode)
        SetCursorPos(DragStartPos->X, DragStartPos->Y);
    // Shown after the move, so that it does not flash up where the drag ended.
    ShowCursor(TRUE);
    DragStartPos.reset();
    return true;
}

TPoint ReadMouseDelta() {
    const TPoint pointer = CursorPos();
    // Former minus present: going from 500 to 490 gives +10. The exchange also makes this point
    // the start of the next read.
    const TPoint delta = std::exchange(LastMousePos, pointer) - pointer;
    if (stylusMode)
        return delta + delta;

    const TRect area = PointerWrapRect(MonitorArea(pointer));
    const TPoint wrapped{Wrap(pointer.X, area.Left, area.Right), Wrap(pointer.Y, area.Top, area.Bottom)};
    if (wrapped != pointer) {
        SetCursorPos(wrapped.X, wrapped.Y);
        // Windows cuts the jump short if the screens or the clip rectangle are not what they were at load.
        LastMousePos = CursorPos();
    }
    return delta;
}

TRect PointerWrapRect(const TRect& monitor) {
    TRect inside = monitor;
    InflateRectBy(inside, -WrapMargin, -WrapMargin);
    // The overlap of both rectangles. If they have none, a left edge comes out beyond the right
    // one, and Wrap then leaves the position alone.
    return {std::max(inside.Left, MouseWrapRect.Left), std::max(inside.Top, MouseWrapRect.Top),
            std::min(inside.Right, MouseWrapRect.Right), std::min(inside.Bottom, MouseWrapRect.Bottom)};
}

bool UseStylus() {
    return stylusMode;
}

void SetUseStylus(bool useStylus) {
    stylusMode = useStylus;
}

void ReadUseStylusSetting() {
    SetUseStylus(TQuickRegIniFile().ReadBool(R"(Software\Orbit-Vale\Shared\General)", "UseStylus", UseStylus()));
}

void LoadSelectorCursors() {
    Screen().SetCursorHandle(crSelDown, LoadCursorA(ModuleInstance(), "SELDOWN"));
    Screen().SetCursorHandle(crSelUpDown, LoadCursorA(ModuleInstance(), "SELUPDOWN"));
    Screen().SetCursorHandle(crSelUp, LoadCursorA(ModuleInstance(), "SELUP"));
}

void InitDragPointer() {
    ReadUseStylusSetting();
    MouseWrapRect = CursorClipRect();
    InflateRectBy(MouseWrapRect, -WrapMargin, -WrapMargin);
    LoadSelectorCursors();
}

void DoneDragPointer() {
    RestoreMouseCursor();
}
