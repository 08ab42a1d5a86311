#pragma once

// Small wrappers of Windows services, all for the window thread.

#include "toolkit/Win32.h"

#include <array>
#include <string_view>

class TWinControl;

/// The standard string names of a version resource.
inline constexpr std::array<std::string_view, 10> VersionInfoKeys{
    "CompanyName",     "FileDescription",  "FileVersion", "InternalName",   "LegalCopyright",
    "LegalTradeMarks", "OriginalFilename", "ProductName", "ProductVersion", "Comments"};

/// Has no use yet.
inline constinit std::string_view SpareWindowString;

inline constexpr int NoTimerPeriod = -1;

/// The multimedia timer period, in milliseconds, that `SetTimerResolution` holds at present.
extern int TimerPeriod;

/// Removes the oldest pending message in the range, if there is one. A pending request to quit stays pending.
/// A null window stands for all of the thread's.
void RemovePendingMessage(UINT first, UINT last, HWND window);

/// Removes one message, of the range from `WM_MOUSEMOVE` to `WM_MOUSEWHEEL`.
void FlushMouseMessages(HWND window);
void FlushMouseMoveMessage(HWND window);

bool GetMinimizeAnimation();

/// Lasts until the user logs off, and tells no one. False if the system refuses.
bool SetMinimizeAnimation(bool animate);

/// The control's window, which is made if need be, shows nothing until `RestoreWindowRegion`.
void ClearWindowRegion(TWinControl& control);

/// Makes the window whole again and paints it at once.
void RestoreWindowRegion(TWinControl& control);

/// Ends the last request and, unless `period` is negative, asks for the nearest period that the device has.
void SetTimerResolution(int period);

/// Ends the request for a timer period, if there is one.
void DoneWinTools();
