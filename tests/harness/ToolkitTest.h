#pragma once

#include "harness/Desktop.h"
#include "toolkit/Form.h"

#include <gtest/gtest.h>

/// A fixture with a visible, active, borderless white form of 400 x 300 pixels, and the pointer away from it.
/// An exception that reaches the application fails the test.
class TToolkitTest : public testing::Test {
protected:
    TToolkitTest();
    ~TToolkitTest() override;

    /// A control that the form owns and shows.
    template <class T>
    T& Add(int left, int top, int width, int height) {
        T& control = Form.Own<T>();
        control.SetBounds(left, top, width, height);
        control.SetParent(&Form);
        return control;
    }

    /// Sends a mouse message for a point of a control to its window, as Windows would, without moving the pointer.
    static void Mouse(TControl& control, UINT message, TPoint at, WPARAM keys = 0);
    /// A left press and its release.
    static void Click(TControl& control, TPoint at);
    /// The colour on the screen at a point of a control. It does not paint first.
    static TColor Pixel(TControl& control, TPoint at);

    TForm Form;
};

/// Counts the calls of an event: `button.OnClick = clicks.Event()`.
struct TEventCounter {
    void operator()(TObject*) { ++Count; }
    TNotifyEvent Event() { return TNotifyEvent::To(*this); }

    int Count = 0;
};
