#pragma once

#include <cstdint>
#include <string_view>

/// Stands at both ends of a string.
constexpr char Quote = '\'';

/// The double nearest to a decimal number. Missing digits count as 0, so "." is 0 and "1e" is 1.
/// Throws `EConvertError` if the text is no number or is too large for a double.
double TextToReal(std::string_view text);

/// The integer whose 32 bits the digits spell, so "ffffffff" is -1. Throws `EConvertError`.
std::int32_t HexToInt(std::string_view digits);
