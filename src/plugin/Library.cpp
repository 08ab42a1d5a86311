// What only the DLL has, and no program that links the static libraries: its entry point and its allocator.

#include "plugin/Lifetime.h"

#include <windows.h>

#include <algorithm>
#include <malloc.h>
#include <new>

/// Frees the memory that the C++ runtime sets aside for exceptions at every load, and would otherwise never give back.
void FreeRuntimeReserve() noexcept asm("__ZN9__gnu_cxx9__freeresEv");

namespace {

/// For the SSE2 routines. The C runtime gives only 8.
constexpr std::size_t BlockAlignment = 16;

} // namespace

// The standard library's array and no-throw forms call these.

void* operator new(std::size_t size) {
    void* block = _aligned_malloc(std::max<std::size_t>(size, 1), BlockAlignment);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void operator delete(void* block) noexcept {
    _aligned_free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    _aligned_free(block);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* reserved) {
    // When the process exits, its other threads are already gone, perhaps with locks held, and Windows frees
    // everything.
    const bool processIsExiting = reserved != nullptr;
    if (reason == DLL_PROCESS_DETACH && !processIsExiting) {
        ShutDown();
        FreeRuntimeReserve();
    } else if (reason == DLL_PROCESS_ATTACH) {
        try {
            StartUp();
        } catch (...) {
            return FALSE;
        }
    }
    return TRUE;
}
