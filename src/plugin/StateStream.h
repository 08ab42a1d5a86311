#pragma once

// Reading and writing the host's stream, which has no size and may give or take less than it is asked to.

#include <cstddef>
#include <string>
#include <string_view>

struct ISequentialStream;

/// Returns the number of bytes read, which is less than `count` only if the stream ends or fails.
std::size_t ReadAvailable(ISequentialStream& stream, void* buffer, std::size_t count);

/// Reads all the bytes or throws `EReadError`. Memory grows only with what the stream delivers, so the count may
/// come from a damaged file.
std::string ReadStateBytes(ISequentialStream& stream, std::size_t count);

/// Writes all the bytes or throws `EWriteError`.
void WriteStateBytes(ISequentialStream& stream, std::string_view bytes);

template <class T>
T ReadStateValue(ISequentialStream& stream) {
    T value{};
    ReadStateBytes(stream, sizeof value).copy(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

template <class T>
void WriteStateValue(ISequentialStream& stream, const T& value) {
    WriteStateBytes(stream, {reinterpret_cast<const char*>(&value), sizeof value});
}

/// A state string is a length and then that many bytes. A length below 255 is one byte; any other is the byte 255
/// and 32 bits.
void WriteStateString(ISequentialStream& stream, std::string_view text);

/// Drops control characters from the end of the text. Throws `EReadError`.
std::string ReadStateString(ISequentialStream& stream);
