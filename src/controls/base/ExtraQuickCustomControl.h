#pragma once

#include "controls/base/QuickCustomControl.h"
#include "runtime/ByteStrings.h"

/// The file names in the shell's order, and where they were dropped, in client coordinates.
using TOnDropFilesEvent = TEvent<const TStringList&, TPoint>;

/// A windowed control that accepts files dropped from the shell while it has a handler for them.
class TExtraQuickCustomControl : public TQuickCustomControl {
public:
    TOnDropFilesEvent OnDropFiles() const { return onDropFiles_; }
    /// Also holds for a window that is made later, or made again.
    void SetOnDropFiles(TOnDropFilesEvent handler);

    void DefineProperties(TFiler& filer) override;

protected:
    void WindowCreated() override;
    void WndProc(TMessage& message) override;

private:
    void WMDropFiles(const TMessage& message);

    TOnDropFilesEvent onDropFiles_;
};
