#include "toolkit/Registry.h"

#include "runtime/ByteStrings.h"
#include "toolkit/Win32.h"

#include <algorithm>

namespace {

/// A decimal integer as a user may type it into the registry: blanks before it and a sign are allowed.
std::optional<int> ParseSetting(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    if (text.starts_with('+') && !text.substr(1).starts_with('-'))
        text.remove_prefix(1);
    return ParseInteger<int>(text);
}

} // namespace

bool TRegIniFile::ReadBool(const std::string& section, const std::string& name, bool fallback) const {
    char text[32] = {};
    DWORD size = sizeof text;
    if (RegGetValueA(HKEY_CURRENT_USER, section.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, text, &size) !=
        ERROR_SUCCESS)
        return fallback;
    const std::optional<int> number = ParseSetting(text);
    return number ? *number != 0 : fallback;
}
