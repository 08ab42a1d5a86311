#pragma once

// Scope guards for device contexts, and the few operations that all painting code needs.

#include "toolkit/Win32.h"

/// The base of the guards: stands for its device context, and stays where it was made.
class TDCGuard {
public:
    TDCGuard(const TDCGuard&) = delete;
    TDCGuard& operator=(const TDCGuard&) = delete;

    operator HDC() const { return dc_; }

protected:
    explicit TDCGuard(HDC dc) : dc_(dc) {}
    ~TDCGuard() = default;

    HDC dc_;
};

/// The device context of a window's client area or whole surface; with no window, of the screen.
class TWindowDC : public TDCGuard {
public:
    enum TPart { ClientArea, WholeWindow };

    explicit TWindowDC(HWND window = nullptr, TPart part = ClientArea)
        : TDCGuard(part == ClientArea ? GetDC(window) : GetWindowDC(window)), window_(window) {}
    ~TWindowDC() { ReleaseDC(window_, dc_); }

private:
    HWND window_;
};

/// The device context to answer a WM_PAINT on: the one that the message brings, or else the window's update region.
class TPaintDC : public TDCGuard {
public:
    TPaintDC(HWND window, const TMessage& paint);
    ~TPaintDC();

private:
    HWND begun_ = nullptr;
    PAINTSTRUCT paint_{};
};

/// Puts back the clip region, origin, colours and selected objects.
class TSavedDC : public TDCGuard {
public:
    explicit TSavedDC(HDC dc) : TDCGuard(dc), level_(SaveDC(dc)) {}
    ~TSavedDC() { RestoreDC(dc_, level_); }

private:
    int level_;
};

class TSelectedObject : public TDCGuard {
public:
    TSelectedObject(HDC dc, HGDIOBJ object) : TDCGuard(dc), previous_(SelectObject(dc, object)) {}
    ~TSelectedObject() { SelectObject(dc_, previous_); }

private:
    HGDIOBJ previous_;
};

/// The smallest rectangle around what drawing can reach, in drawing coordinates.
TRect ClipBox(HDC dc);

/// False if drawing can reach nothing. Unlike what the clipping calls return, this takes in how much of the window
/// shows.
bool CanDraw(HDC dc);

/// Shifts all further drawing by `offset`.
void MoveWindowOrigin(HDC dc, TPoint offset);

/// Confines drawing to `bounds` and makes their corner the origin. False if nothing is left to draw on.
bool EnterBounds(HDC dc, const TRect& bounds);

/// Keeps all further drawing inside `rect`.
void ClipToRect(HDC dc, const TRect& rect);

/// Keeps all further drawing out of `rect`. Whether anything is left to draw on, `CanDraw` tells.
void ExcludeRect(HDC dc, const TRect& rect);
