#pragma once

#include "controls/MyTransBtn.h"
#include "controls/buttons/Pictures.h"
#include "harness/ToolkitTest.h"

/// A form with one button of 40 x 20 pixels, whose clicks are counted.
class TButtonTest : public TToolkitTest {
protected:
    static constexpr TPoint Inside = {3, 3};
    static constexpr TPoint Outside = {90, 3};

    TButtonTest() { Button.OnClick = Clicks.Event(); }
    ~TButtonTest() override { DoneAnimation(); }

    void Press() { Mouse(Button, WM_LBUTTONDOWN, Inside, MK_LBUTTON); }
    void DragTo(TPoint at) { Mouse(Button, WM_MOUSEMOVE, at, MK_LBUTTON); }
    void ReleaseAt(TPoint at) { Mouse(Button, WM_LBUTTONUP, at); }
    void Enter() { Button.Perform(CM_MOUSEENTER); }
    void Leave() { Button.Perform(CM_MOUSELEAVE); }

    void UseStrip(const TStrip& strip) { Button.SetGlyph(&strip); }

    static bool Animating() { return AnimationTimer() && AnimationTimer()->Enabled(); }
    /// A tick of the animation timer, without waiting for it.
    static void Tick() { AnimationTimer()->TickClients(nullptr); }

    TEventCounter Clicks;
    TQuickBtn& Button = Add<TQuickBtn>(20, 30, 40, 20);
};
