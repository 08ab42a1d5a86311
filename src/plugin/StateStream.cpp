#include "plugin/StateStream.h"

#include "runtime/Exceptions.h"

#include <objidl.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr std::uint8_t LongStringMark = 255;
constexpr std::size_t PieceSize = 4096;

/// No editor could hold more. It also ends the reading of a stream that never admits to its end.
constexpr std::size_t MaxLength = 256 << 20;

/// What the count holds when the stream does not fill it in: more than any call moves.
constexpr ULONG NoCount = ULONG_MAX;

/// Calls `transfer(offset, wanted, &moved)` until all bytes have moved or no more will, and returns their number.
template <class Transfer>
std::size_t TransferFully(std::size_t count, Transfer transfer) {
    std::size_t done = 0;
    while (done < count) {
        const ULONG wanted = count - done;
        ULONG moved = NoCount; // Not every host reports a count.
        const HRESULT result = transfer(done, wanted, &moved);
        // A count is believed whatever the success code; without one, S_FALSE says that fewer bytes moved.
        if (moved == NoCount && result != S_FALSE)
            moved = wanted;
        if (FAILED(result) || moved == 0 || moved > wanted)
            break;
        done += moved;
    }
    return done;
}

} // namespace

std::size_t ReadAvailable(ISequentialStream& stream, void* buffer, std::size_t count) {
    return TransferFully(count, [&](std::size_t offset, ULONG wanted, ULONG* moved) {
        return stream.Read(static_cast<char*>(buffer) + offset, wanted, moved);
    });
}

std::string ReadStateBytes(ISequentialStream& stream, std::size_t count) {
    if (count > MaxLength)
        throw EReadError();
    std::string bytes;
    char piece[PieceSize] = {};
    while (bytes.size() < count) {
        const std::size_t wanted = std::min(count - bytes.size(), PieceSize);
        if (ReadAvailable(stream, piece, wanted) < wanted)
            throw EReadError();
        bytes.append(piece, wanted);
    }
    return bytes;
}

void WriteStateBytes(ISequentialStream& stream, std::string_view bytes) {
    const auto write = [&](std::size_t offset, ULONG wanted, ULONG* moved) {
        const HRESULT result = stream.Write(bytes.data() + offset, wanted, moved);
        // Some hosts fill in 0 for a write that took everything: its success code tells.
        if (SUCCEEDED(result) && *moved == 0)
            *moved = wanted;
        return result;
    };
    if (TransferFully(bytes.size(), write) < bytes.size())
        throw EWriteError();
}

void WriteStateString(ISequentialStream& stream, std::string_view text) {
    WriteStateValue<std::uint8_t>(stream, std::min<std::size_t>(text.size(), LongStringMark));
    if (text.size() >= LongStringMark)
        WriteStateValue<std::uint32_t>(stream, text.size());
    WriteStateBytes(stream, text);
}

std::string ReadStateString(ISequentialStream& stream) {
    std::uint32_t length = ReadStateValue<std::uint8_t>(stream);
    if (length == LongStringMark)
        length = ReadStateValue<std::uint32_t>(stream);
    std::string text = ReadStateBytes(stream, length);
    while (!text.empty() && static_cast<unsigned char>(text.back()) < ' ')
        text.pop_back();
    return text;
}
