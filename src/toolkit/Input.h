#pragma once

// Mouse and keyboard messages as plain values.

#include "runtime/Event.h"
#include "runtime/Set.h"
#include "toolkit/Win32.h"

#include <optional>

enum TMouseButton { mbLeft, mbRight, mbMiddle };

constexpr const char* EnumNames(TMouseButton) {
    return "mbLeft mbRight mbMiddle";
}

enum TShiftKey { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftKey>;

using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, TPoint>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, TPoint>;
/// The last argument tells whether the wheel has been handled.
using TMouseWheelEvent = TEvent<TObject*, TShiftState, int, TPoint, bool&>;
/// A handler consumes the key by setting it to 0.
using TKeyEvent = TEvent<TObject*, WORD&, TShiftState>;
using TKeyPressEvent = TEvent<TObject*, char&>;

struct TButtonAction {
    enum TKind { Press, Release, DoubleClick };

    TMouseButton Button;
    TKind Kind;
};

/// What a button did, if that is what the message number says.
std::optional<TButtonAction> ButtonActionOf(UINT message);

/// The keys and buttons of a mouse message's first parameter, and Alt.
TShiftState MouseShiftState(WPARAM keys);

/// The keys and buttons that were down at the time of the current message.
TShiftState KeyboardShiftState();
/// Whether the button is down, as of the last input message that the thread took from its queue.
bool ButtonIsDown(TMouseButton button);

/// The pointer, in screen coordinates. Any thread may ask.
TPoint CursorPos();

/// The rectangle that confines the pointer; normally the whole screen.
TRect CursorClipRect();
