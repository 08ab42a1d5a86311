/*
 * Watches the heap use of a loaded library by pointing its imports of `_aligned_malloc` and
 * `_aligned_free` at the functions here. Live blocks are recorded with their sizes; freed ones are
 * filled with a pattern and held back, and a change to that pattern shows a write after the free.
 * The records are global and guarded by one mutex, so they are shared by every library redirected
 * this way.
 */
#include "harness/LibraryHeap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <malloc.h>
#include <map>
#include <mutex>
#include <string_view>

namespace {

constexpr char Poison = '\xFD';
constexpr std::size_t HeldBlocks = 20'000;

std::mutex mutex;
std::map<void*, std::size_t> liveBlocks;
std::deque<std::string_view> heldBlocks;
std::size_t bytesInUse = 0;

// The caller must hold the mutex. Blocks leave oldest first, and each is compared with the pattern
// before its memory really goes back.
void ReleaseHeldBlocks(std::size_t keepCount) {
    for (; heldBlocks.size() > keepCount; heldBlocks.pop_front()) {
        const std::string_view block = heldBlocks.front();
        if (const std::size_t offset = block.find_first_not_of(Poison); offset != block.npos)
            ADD_FAILURE() << "The library wrote to byte " << offset << " of " << block.size() << " that it had freed";
        _aligned_free(const_cast<char*>(block.data()));
    }
}

void* Allocate(std::size_t size, std::size_t alignment) {
    void* block = _aligned_malloc(size, alignment);
    if (block) {
        const std::scoped_lock lock(mutex);
        liveBlocks[block] = size;
        bytesInUse += size;
    }
    return block;
}

void Free(void* block) {
    const std::scoped_lock lock(mutex);
    const auto entry = liveBlocks.extract(block);
    // A block allocated before the redirection, or forgotten by the destructor, has no entry and
    // is freed at once.
    if (!entry)
        return _aligned_free(block);
    bytesInUse -= entry.mapped();
    std::memset(block, Poison, entry.mapped());
    heldBlocks.emplace_back(static_cast<char*>(block), entry.mapped());
    // Once 20,000 blocks are held, each further free releases the oldest.
    ReleaseHeldBlocks(HeldBlocks);
}

/// Makes a module's calls of an imported function arrive at another.
void Redirect(char* image, std::string_view name, void* replacement) {
    for (auto* import = DirectoryOf<IMAGE_IMPORT_DESCRIPTOR>(image, IMAGE_DIRECTORY_ENTRY_IMPORT); import->Name;
         ++import) {
        auto* slot = reinterpret_cast<void**>(image + import->FirstThunk);
        // Two parallel tables: the loader overwrites the first thunks with addresses, so names
        // must be read from the original ones while `slot` keeps step.
        for (auto* entry = reinterpret_cast<DWORD*>(image + import->OriginalFirstThunk); *entry; ++entry, ++slot) {
            // An import by ordinal has no name to compare.
            if (!IMAGE_SNAP_BY_ORDINAL32(*entry) && name == image + *entry + offsetof(IMAGE_IMPORT_BY_NAME, Name)) {
                DWORD protection;
                // The table may be read-only, so it is opened for this one write and its former
                // protection is put back.
                VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
                *slot = replacement;
                VirtualProtect(slot, sizeof *slot, protection, &protection);
                return;
            }
        }
    }
    // Reached only when no import matched, in which case the heap would go unwatched.
    ADD_FAILURE() << "The library does not import " << name;
}

} // namespace

TLibraryHeap::TLibraryHeap(HMODULE library) {
    Redirect(reinterpret_cast<char*>(library), "_aligned_malloc", reinterpret_cast<void*>(Allocate));
    Redirect(reinterpret_cast<char*>(library), "_aligned_free", reinterpret_cast<void*>(Free));
}

TLibraryHeap::~TLibraryHeap() {
    const std::scoped_lock lock(mutex);
    // Checks the blocks still held, so late writes are reported within the test that caused them.
    ReleaseHeldBlocks(0);
    // Blocks still alive are forgotten, not freed, since the library may yet use them.
    liveBlocks.clear();
    bytesInUse = 0;
}

std::size_t TLibraryHeap::BytesInUse() const {
    const std::scoped_lock lock(mutex);
    return bytesInUse;
}
