#pragma once

#include "runtime/Streams.h"
#include "toolkit/Win32.h"

/// Reads a block of global memory, which it keeps locked but does not own. A block that cannot be locked is empty.
class TGlobalMemoryStream : public TMemoryStream {
public:
    explicit TGlobalMemoryStream(HGLOBAL block) : TMemoryStream(Lock(block)), block_(block) {}
    ~TGlobalMemoryStream() override { GlobalUnlock(block_); }

private:
    static std::span<const std::uint8_t> Lock(HGLOBAL block) {
        const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(block));
        return {bytes, bytes ? GlobalSize(block) : 0};
    }

    HGLOBAL block_;
};
