#pragma once

#include <windows.h>

#include <cstddef>

/// The library has an allocator of its own, which that of the test program does not reach. For as long as this
/// object lives, the library's blocks are counted, and those that it frees are poisoned and held back for a while:
/// a read from one yields nonsense, and a write to one fails the test.
///
/// There is one at a time. Make it right after loading the library, and destroy it after freeing that.
class TLibraryHeap {
public:
    explicit TLibraryHeap(HMODULE library);
    TLibraryHeap(const TLibraryHeap&) = delete;
    TLibraryHeap& operator=(const TLibraryHeap&) = delete;
    ~TLibraryHeap();

    /// Not counting what the library took while it was being loaded.
    std::size_t BytesInUse() const;
};

/// A table of a loaded module, by its `IMAGE_DIRECTORY_ENTRY_` number.
template <class T>
const T* DirectoryOf(const char* image, int entry) {
    const LONG offset = reinterpret_cast<const IMAGE_DOS_HEADER*>(image)->e_lfanew;
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS32*>(image + offset);
    return reinterpret_cast<const T*>(image + headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
}
