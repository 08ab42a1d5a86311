#pragma once

// Windows itself, with owners for its handles and conversions to our own geometry.

#include "runtime/Geometry.h"

#include <windows.h>

#include <bit>
#include <memory>
#include <type_traits>

template <auto Close>
struct THandleCloser {
    void operator()(auto* handle) const { Close(handle); }
};

template <class Handle, auto Close>
using TUniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, THandleCloser<Close>>;

using TUniqueBitmap = TUniqueHandle<HBITMAP, DeleteObject>;
using TUniqueBrush = TUniqueHandle<HBRUSH, DeleteObject>;
using TUniquePalette = TUniqueHandle<HPALETTE, DeleteObject>;
using TUniqueDC = TUniqueHandle<HDC, DeleteDC>;
using TUniqueGlobal = TUniqueHandle<HGLOBAL, GlobalFree>;
using TUniqueHook = TUniqueHandle<HHOOK, UnhookWindowsHookEx>;
using TUniqueWindow = TUniqueHandle<HWND, DestroyWindow>;

constexpr RECT ToWin32(const TRect& rect) {
    return std::bit_cast<RECT>(rect);
}

constexpr POINT ToWin32(TPoint point) {
    return std::bit_cast<POINT>(point);
}

constexpr TRect FromWin32(const RECT& rect) {
    return std::bit_cast<TRect>(rect);
}

constexpr TPoint FromWin32(POINT point) {
    return std::bit_cast<TPoint>(point);
}

/// The two signed 16-bit coordinates of a message parameter.
constexpr TPoint PointOf(LPARAM packed) {
    return {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
}

constexpr LPARAM PackPoint(TPoint point) {
    return MAKELPARAM(point.X, point.Y);
}

/// A window message on its way through the window procedures, and their answer.
struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;

    /// The record that `LParam` points at.
    template <class T>
    T& Record() const {
        return *reinterpret_cast<T*>(LParam);
    }
};
