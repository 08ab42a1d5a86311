#pragma once

// Texts are byte strings. Nothing here depends on the C locale, which belongs to the host.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using TStringList = std::vector<std::string>;

constexpr char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

/// The whole text as an integer, or nothing if it is not one or does not fit.
template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text, int base = 10) {
    Integer value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}
