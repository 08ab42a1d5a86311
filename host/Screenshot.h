#pragma once

#include <windows.h>

#include <string>

/// Saves what the client area of a window shows as a PNG file. Throws `EException`.
void SaveScreenshot(HWND window, const std::string& fileName);
