#include "runtime/ByteStrings.h"

#include <algorithm>

namespace {

std::string MapBytes(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

} // namespace

std::string UpperCase(std::string_view text) {
    return MapBytes(text, UpperCase);
}

std::string LowerCase(std::string_view text) {
    return MapBytes(text, LowerCase);
}
