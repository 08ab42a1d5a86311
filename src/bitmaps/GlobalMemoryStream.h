#pragma once

#include "runtime/Exceptions.h"
#include "runtime/Streams.h"
#include "toolkit/Win32.h"

/// Reads a block of global memory, which it keeps locked but does not own. Throws `EReadError` if there is none.
class TGlobalMemoryStream : public TMemoryStream {
public:
    explicit TGlobalMemoryStream(HGLOBAL block) : TMemoryStream(Lock(block)), block_(block) {}
    ~TGlobalMemoryStream() override { GlobalUnlock(block_); }

private:
    static std::span<const std::uint8_t> Lock(HGLOBAL block) {
        if (!block)
            throw EReadError();
        // A block of no bytes cannot be locked.
        const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(block));
        return {bytes, bytes ? GlobalSize(block) : 0};
    }

    HGLOBAL block_;
};
