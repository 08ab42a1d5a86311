#pragma once

#include "controls/buttons/CustomQuickBtn.h"

/// The button that forms use. Its `Value` is 1 while it is down, else 0.
class TQuickBtn : public TCustomQuickBtn {
public:
    void SetDown(bool down) override;

    void DefineProperties(TFiler& filer) override;
};
