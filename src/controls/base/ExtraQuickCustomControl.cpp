#include "controls/base/ExtraQuickCustomControl.h"

#include "toolkit/Filer.h"

#include <shellapi.h>

namespace {

TStringList DroppedFiles(HDROP drop) {
    constexpr UINT CountQuery = 0xFFFFFFFF;
    TStringList files(DragQueryFileA(drop, CountQuery, nullptr, 0));
    for (UINT index = 0; std::string & name : files) {
        name.resize(DragQueryFileA(drop, index, nullptr, 0));
        DragQueryFileA(drop, index++, name.data(), name.size() + 1);
    }
    return files;
}

} // namespace

void TExtraQuickCustomControl::SetOnDropFiles(TOnDropFilesEvent handler) {
    onDropFiles_ = handler;
    if (ExistingHandle())
        DragAcceptFiles(ExistingHandle(), static_cast<bool>(onDropFiles_));
}

void TExtraQuickCustomControl::DefineProperties(TFiler& filer) {
    TQuickCustomControl::DefineProperties(filer);
    filer.Property("OnDropFiles", this, &TExtraQuickCustomControl::SetOnDropFiles);
}

void TExtraQuickCustomControl::WindowCreated() {
    TQuickCustomControl::WindowCreated();
    SetOnDropFiles(onDropFiles_);
}

void TExtraQuickCustomControl::WndProc(TMessage& message) {
    if (message.Msg == WM_DROPFILES)
        WMDropFiles(message);
    else
        TQuickCustomControl::WndProc(message);
}

void TExtraQuickCustomControl::WMDropFiles(const TMessage& message) {
    const TUniqueHandle<HDROP, DragFinish> drop(reinterpret_cast<HDROP>(message.WParam));
    const TStringList files = DroppedFiles(drop.get());
    if (files.empty())
        return;
    POINT at{};
    DragQueryPoint(drop.get(), &at);
    onDropFiles_(files, FromWin32(at));
}
