/*
 * Lowers a copy in place through Windows, which handles the code page.
 */
#include "support/LocaleText.h"

#include "toolkit/Win32.h"

std::string LocaleLowerCase(std::string_view text) {
    std::string result(text);
    CharLowerBuffA(result.data(), static_cast<DWORD>(result.size()));
    return result;
}
