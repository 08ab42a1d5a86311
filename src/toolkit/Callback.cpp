#include "toolkit/Callback.h"

#include "toolkit/ControlCanvas.h"

TCallbackScope::~TCallbackScope() {
    if (--depth_ == 0)
        TControlCanvas::ReleaseAll();
}
