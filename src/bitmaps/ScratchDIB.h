#pragma once

// The off-screen bitmap that all controls paint through. It belongs to the window thread.

#include "bitmaps/DIB.h"

/// A 24-bit DIB section of at least that size, holding whatever its last user left. It is the shared one, which
/// allocates only to grow, unless that is in use. Each call needs one `ReleaseScratchDIB`.
TDIB& GetScratchDIB(int width, int height);
void ReleaseScratchDIB(TDIB& bitmap);

/// Holds a scratch bitmap for a scope.
class TScratchDIB {
public:
    TScratchDIB(int width, int height) : bitmap_(GetScratchDIB(width, height)) {}
    TScratchDIB(const TScratchDIB&) = delete;
    TScratchDIB& operator=(const TScratchDIB&) = delete;
    ~TScratchDIB() { ReleaseScratchDIB(bitmap_); }

    TDIB& operator*() const { return bitmap_; }
    TDIB* operator->() const { return &bitmap_; }

private:
    TDIB& bitmap_;
};

/// For `DoneBitmaps`.
void FreeScratchDIB();
