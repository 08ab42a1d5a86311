#pragma once

// Test programs have an allocator of their own, which counts blocks and poisons those that are freed.

#include <cstddef>

/// How often the calling thread has called `operator new`.
std::size_t AllocationCount();

/// The bytes that all threads together hold from `operator new`.
std::size_t BytesInUse();

template <class Action>
std::size_t CountAllocations(Action&& action) {
    const std::size_t before = AllocationCount();
    action();
    return AllocationCount() - before;
}
