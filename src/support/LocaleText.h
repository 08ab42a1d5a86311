#pragma once

#include <string>
#include <string_view>

/// The text with every capital letter of the user's code page made small. Away from Windows only A to Z have a case.
std::string LocaleLowerCase(std::string_view text);
