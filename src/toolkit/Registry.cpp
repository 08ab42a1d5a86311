#include "toolkit/Registry.h"

#include "runtime/ByteStrings.h"
#include "toolkit/Win32.h"

bool TRegIniFile::ReadBool(const std::string& section, const std::string& name, bool fallback) const {
    char text[32] = {};
    DWORD size = sizeof text;
    if (RegGetValueA(HKEY_CURRENT_USER, section.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, text, &size) !=
        ERROR_SUCCESS)
        return fallback;
    const std::optional<int> number = ParseInteger<int>(text);
    return number ? *number != 0 : fallback;
}
