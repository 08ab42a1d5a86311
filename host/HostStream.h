#pragma once

#include <objidl.h>

#include <cstdint>
#include <string>

/// The stream that a plug-in saves its state to and loads it from. It is an ordinary object: references to it are
/// not counted.
class THostStream : public ISequentialStream {
public:
    std::string Bytes;               ///< Writing appends to them.
    std::size_t Position = 0;        ///< Of the next byte to read.
    std::size_t MaxPiece = SIZE_MAX; ///< The most that one call gives or takes.

    explicit THostStream(std::string bytes = {}) : Bytes(std::move(bytes)) {}

    HRESULT __stdcall Read(void* buffer, ULONG count, ULONG* read) override;
    HRESULT __stdcall Write(const void* buffer, ULONG count, ULONG* written) override;

    HRESULT __stdcall QueryInterface(REFIID, void** object) override;
    ULONG __stdcall AddRef() override { return 1; }
    ULONG __stdcall Release() override { return 1; }
};
