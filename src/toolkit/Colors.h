#pragma once

#include "toolkit/Win32.h"

/// Marks a colour that stands for one of the user's system colours, whose index is in the low byte.
inline constexpr TColor SystemColorMark = 0xFF000000;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBtnFace = SystemColorMark | COLOR_BTNFACE;
inline constexpr TColor clMenu = SystemColorMark | COLOR_MENU;
inline constexpr TColor clWindow = SystemColorMark | COLOR_WINDOW;
inline constexpr TColor clWindowText = SystemColorMark | COLOR_WINDOWTEXT;

/// Looks up a system colour; any other colour is returned as it is.
inline TColor ColorToRGB(TColor color) {
    return (color & SystemColorMark) == SystemColorMark ? GetSysColor(static_cast<int>(color & 0xFF)) : color;
}
