#pragma once

#include "runtime/Event.h"
#include "toolkit/Component.h"

/// A form without a window: a home for components that several forms share.
class TDataModule : public TComponent {
public:
    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;

    /// Fires `OnCreate`, once the module is constructed and read. A failure is shown to the user, not passed on.
    void DoCreate();

    void DefineProperties(TFiler& filer) override;

protected:
    /// Fires `OnDestroy`. The class that has the handler calls this from its destructor.
    void DoDestroy() noexcept;
};
