/*
 * Keeps plug-in state in a string: reads advance Position, while writes append and leave it alone.
 */
#include "host/HostStream.h"

#include <algorithm>

HRESULT THostStream::Read(void* buffer, ULONG count, ULONG* read) {
    const std::size_t size = Bytes.copy(static_cast<char*>(buffer), std::min<std::size_t>(count, MaxPiece), Position);
    Position += size;
    if (read)
        *read = size;
    // With MaxPiece 4, a request for 10 bytes gives 4 and S_FALSE, so the reader must ask again.
    return size == count ? S_OK : S_FALSE;
}

HRESULT THostStream::Write(const void* buffer, ULONG count, ULONG* written) {
    const std::size_t size = std::min<std::size_t>(count, MaxPiece);
    Bytes.append(static_cast<const char*>(buffer), size);
    if (written)
        *written = size;
    return S_OK;
}

HRESULT THostStream::QueryInterface(REFIID, void** object) {
    *object = nullptr;
    return E_NOINTERFACE;
}
