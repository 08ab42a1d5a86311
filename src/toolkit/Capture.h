#pragma once

// The mouse capture, by control: Windows knows only windows.
//
// A control that gives the capture up, or hands it to another control of the same window, hears nothing of it.
// When the capture is lost in any other way (another window takes it, or the control is hidden, disabled or moved to
// another parent), the control gets a `MouseUp`, but no click, for each button that went down on it.

#include "toolkit/Control.h"

/// Null if no control of ours has the mouse.
TControl* GetCaptureControl();
/// Null releases the capture, whoever has it.
void SetCaptureControl(TControl* control);

/// Captures the mouse for a right-button drag and makes the control the `RightCaptureOwner`.
void CaptureRightButton(TControl& control);
/// Clears the `RightCaptureOwner` if it is this control, and releases the capture, whoever has it.
void ReleaseRightButton(TControl& control);
/// Gets a right-button release when the capture is lost.
TControl* RightCaptureOwner();

/// The toolkit's own side of the capture.
class TMouseCapture {
public:
    /// Takes the capture away if `control` or something inside it has it.
    static void CancelWithin(const TControl& control);
    /// `window` no longer has the capture.
    static void Lost(const TWinControl& window);
    /// Ends the presses on `window` and its windowless controls. The capture's holder hears of it as a loss when
    /// Windows takes the capture away; a press without the capture has nothing under way, and is ended unheard.
    static void CancelMode(TWinControl& window);
    /// The work of `SetCaptureControl`.
    static void Assign(TControl* control);
};
