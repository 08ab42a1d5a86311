#pragma once

#include "runtime/Set.h"

enum TWPControlOption { wpPlainBackground, wpNoFlickerSizing };
using TWPControlOptions = TSet<TWPControlOption>;

constexpr const char* EnumNames(TWPControlOption) {
    return "wpPlainBackground wpNoFlickerSizing";
}
