/*
 * Lends out one shared 24-bit bitmap, and private ones while that is taken. `ReleaseScratchDIB`
 * tells them apart by address: the shared one is kept for the next user, a private one is
 * destroyed.
 */
#include "bitmaps/ScratchDIB.h"

#include "runtime/ProcessWide.h"

#include <algorithm>
#include <list>

namespace {

constexpr int ScratchBitCount = 24;

struct TScratchBitmaps {
    std::unique_ptr<TDIB> Shared;
    bool InUse = false;
    /// Those made while the shared one was in use.
    std::list<TDIB> Private;
};

constinit TProcessWide<TScratchBitmaps> scratchBitmaps;

} // namespace

TDIB& GetScratchDIB(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    TScratchBitmaps& scratch = scratchBitmaps.Get();
    // Callers hold references, and a list leaves its other elements in place when one is added or
    // removed.
    if (scratch.InUse)
        return scratch.Private.emplace_back(width, height, ScratchBitCount);

    // Growing sets both sides to the request, so the other side may shrink.
    if (!scratch.Shared)
        scratch.Shared = std::make_unique<TDIB>(width, height, ScratchBitCount);
    else if (width > scratch.Shared->GetWidth() || height > scratch.Shared->GetHeight())
        scratch.Shared->SetImageSize(width, height, ScratchBitCount);
    scratch.InUse = true;
    return *scratch.Shared;
}

void ReleaseScratchDIB(TDIB& bitmap) {
    TScratchBitmaps& scratch = scratchBitmaps.Get();
    if (&bitmap == scratch.Shared.get())
        scratch.InUse = false;
    else
        scratch.Private.remove_if([&](const TDIB& each) { return &each == &bitmap; });
}

void FreeScratchDIB() {
    scratchBitmaps.Reset();
}
