#pragma once

#include "toolkit/Win32.h"

#include <map>

/// A slot of the screen's cursor table: one of the constants, or a positive number given to `SetCursorHandle`.
using TCursor = int;

inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crArrow = -1;
inline constexpr TCursor crHandPoint = -2;

class TScreen {
public:
    /// The arrow for a slot that is empty.
    HCURSOR CursorHandle(TCursor slot) const;
    /// The handle is not owned; cursors loaded from resources need no freeing.
    void SetCursorHandle(TCursor slot, HCURSOR handle) { cursors_[slot] = handle; }

    /// Unless it is `crDefault`, the cursor over all our windows.
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor slot);

private:
    std::map<TCursor, HCURSOR> cursors_;
    TCursor cursor_ = crDefault;
};

/// The rectangle round all monitors, as they are now.
TRect DesktopRect();

TScreen& Screen();
void DoneScreen();
