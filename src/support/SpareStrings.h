#pragma once

#include <array>
#include <string_view>

/// Process-wide texts that have no use yet. They own nothing, so there is nothing to release at unload.
inline constinit std::array<std::string_view, 3> SpareStrings;
