#pragma once

#include <array>
#include <string>
#include <string_view>

/// In the form that `UpperFileExt` gives.
inline constexpr std::array<std::string_view, 4> HTMLExtensions{".HTM", ".HTML", ".SHTML", ".SHTM"};

/// [window thread] Has the shell open a file with its default action. `showCommand` is one of the `SW_` values.
/// False if the shell could not.
bool ShellOpen(const std::string& fileName, int showCommand);

/// [window thread] Opens a document maximised. A failure goes unreported.
void OpenDocument(const std::string& fileName);
