/*
 * Hands files to the Windows shell, with the application's window as the parent.
 */
#include "support/GoToWeb.h"

#include "toolkit/Application.h"

#include <shellapi.h>

bool ShellOpen(const std::string& fileName, int showCommand) {
    // `ShellExecute` reports success with a value above 32.
    constexpr UINT_PTR LastErrorCode = 32;
    const HINSTANCE answer =
        ShellExecuteA(Application().Handle, nullptr, fileName.c_str(), nullptr, nullptr, showCommand);
    return reinterpret_cast<UINT_PTR>(answer) > LastErrorCode;
}

void OpenDocument(const std::string& fileName) {
    ShellOpen(fileName, SW_SHOWMAXIMIZED);
}
