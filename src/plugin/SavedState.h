#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct ISequentialStream;

/// What a song keeps of the controller. In the stream, with little-endian integers:
///
///     int32         version, 2
///     int32 × 3     the parameters
///     state string  the formula (see StateStream.h)
///     int32         the size of the notes, and then the notes
///     uint8         the page, from version 2 on
struct TSavedState {
    std::array<std::int32_t, 3> Params{};
    std::string Formula;
    std::string Notes; ///< In Rich Text Format.
    std::optional<std::uint8_t> Page;
};

/// Throws `EWriteError`.
void WriteSavedState(ISequentialStream& stream, const TSavedState& state);

/// Reads nothing beyond the record, and takes a newer version for the current one. Throws `EReadError` if more than
/// the page is missing.
TSavedState ReadSavedState(ISequentialStream& stream);
