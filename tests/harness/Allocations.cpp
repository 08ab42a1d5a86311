#include "harness/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <new>

namespace {

thread_local std::size_t allocationCount = 0;
std::atomic<std::size_t> bytesInUse = 0;

std::size_t BlockSize(void* block) {
#ifdef _WIN32
    return _msize(block);
#else
    return malloc_usable_size(block);
#endif
}

/// Elsewhere the address sanitizer does this, and would take a write to an array's length word for an overflow.
void PoisonBlock([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) {
#ifdef _WIN32
    constexpr int Poison = 0xFD; // As a pointer, this pattern lies in no 32-bit program's address space.
    std::memset(block, Poison, size);
#endif
}

} // namespace

std::size_t AllocationCount() {
    return allocationCount;
}

std::size_t BytesInUse() {
    return bytesInUse;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    void* block = std::malloc(size > 0 ? size : 1);
    if (block) {
        ++allocationCount;
        bytesInUse += BlockSize(block);
    }
    return block;
}

void* operator new(std::size_t size) {
    void* block = operator new(size, std::nothrow);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void operator delete(void* block) noexcept {
    if (!block)
        return;
    const std::size_t size = BlockSize(block);
    bytesInUse -= size;
    PoisonBlock(block, size);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

void operator delete[](void* block) noexcept {
    operator delete(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    operator delete(block);
}
