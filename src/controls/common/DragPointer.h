#pragma once

// The hidden pointer of a drag, which no screen edge stops. There is one for the process, on the window thread.

#include "toolkit/Screen.h"

inline constexpr TCursor crSelDown = 128;
inline constexpr TCursor crSelUpDown = 129;
inline constexpr TCursor crSelUp = 130;

/// Hides the pointer, which is at the given screen point. Does nothing if it is hidden already.
void HideMouseCursor(TPoint at);

/// Shows the pointer again where it was hidden. False if it was not hidden.
bool RestoreMouseCursor();

/// The hidden pointer's travel since the last read, positive to the left and upwards. A pointer that nears the edge of
/// its monitor is moved to the opposite side, which does not count as travel.
TPoint ReadMouseDelta();

/// Where the hidden pointer wraps while it is on this monitor: 32 pixels inside both the monitor and the cursor clip
/// rectangle at load. Side by side, monitors of different sizes leave parts of the desktop that it cannot reach.
TRect PointerWrapRect(const TRect& monitor);

/// A stylus points at absolute positions: its travel counts double, and the pointer is never moved for it.
bool UseStylus();
void SetUseStylus(bool useStylus);
/// Takes `UseStylus` from the user's registry, if it is set there.
void ReadUseStylusSetting();

/// Fills the screen's slots `crSelDown`, `crSelUpDown` and `crSelUp`.
void LoadSelectorCursors();

/// Reads the stylus setting, measures the screen and loads the cursors.
void InitDragPointer();
/// Shows a pointer that is still hidden.
void DoneDragPointer();
