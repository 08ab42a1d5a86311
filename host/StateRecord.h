#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// The formula controller's saved state, as seen from outside. It shares no code with the plug-in's own reader and
/// writer, so each is a check on the other.
struct TStateRecord {
    std::int32_t Version = 2;
    std::array<std::int32_t, 3> Params{};
    std::string Formula{};
    std::string Notes{};
    std::uint8_t Page = 0; ///< Stored from version 2 on.

    /// Throws `EReadError` unless the bytes hold a whole record.
    static TStateRecord Decode(std::string_view bytes);
    std::string Encode() const;

    bool operator==(const TStateRecord&) const = default;
};
