/*
 * Provides the lower-casing through the runtime's `LowerCase`, without Windows calls.
 */
#include "support/LocaleText.h"

#include "runtime/ByteStrings.h"

std::string LocaleLowerCase(std::string_view text) {
    return LowerCase(text);
}
