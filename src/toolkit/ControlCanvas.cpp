#include "toolkit/ControlCanvas.h"

#include "toolkit/DeviceContext.h"
#include "toolkit/WinControl.h"

#include <utility>

namespace {

TControlCanvas* firstHolder = nullptr;

} // namespace

TControlCanvas::~TControlCanvas() {
    if (taken_)
        ReleaseAll();
}

void TControlCanvas::ReleaseAll() {
    while (TControlCanvas* canvas = firstHolder) {
        firstHolder = canvas->nextHolder_;
        ReleaseDC(canvas->window_, std::exchange(canvas->taken_, nullptr));
    }
}

HDC TControlCanvas::DefaultHandle() {
    TWinControl* host = control_.WindowControl();
    if (taken_ || !host)
        return taken_;
    window_ = host->Handle();
    taken_ = GetDC(window_);
    if (!taken_)
        return nullptr;
    nextHolder_ = std::exchange(firstHolder, this);
    if (host != &control_)
        EnterBounds(taken_, control_.BoundsRect());
    return taken_;
}
