#pragma once

// For tests with real windows. Every test program has a display of its own, without a window manager.
// Only Windows is used here, so these work as well on the windows of a loaded library.

#include "runtime/Geometry.h"

#include <windows.h>

#include <functional>
#include <string>

/// Dispatches the thread's waiting messages.
void PumpMessages();

/// Pumps messages until the condition holds. False if it has not after half a minute.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);

// Real input, which reaches the windows through the message queue. None of these pumps.

void MovePointer(TPoint screenPoint);
/// Takes MOUSEEVENTF_ flags, such as `MOUSEEVENTF_LEFTDOWN`; `data` is the wheel's delta.
void SendMouse(DWORD flags, int data = 0);
void SendKey(WORD key, bool down);
void PressKey(WORD key);
void TypeText(const std::string& text);

TPoint ScreenPoint(HWND window, TPoint clientPoint);

/// The colour that a window shows at a client point.
TColor PixelAt(HWND window, TPoint clientPoint);

/// The GDI objects of the process. The first use of a font or a window class makes some that stay.
int CountGdiObjects();

/// The windows of the calling thread, hidden and child windows included; with a class name, only those of that class.
int CountWindows(const char* className = nullptr);
