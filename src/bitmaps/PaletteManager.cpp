/*
 * Shares GDI palettes by content and counts their holders. `CreatePalette` looks for equal colours
 * among the items before it makes a new palette, and `DeletePalette` finds the item by its handle
 * and erases it along with its last holder. The one manager sits in a process-wide holder until
 * `FreePaletteManager` resets it.
 */
#include "bitmaps/PaletteManager.h"

#include "runtime/ProcessWide.h"
#include "toolkit/Bitmap.h"

#include <algorithm>
#include <span>

namespace {

constinit TProcessWide<TPaletteManager> paletteManager;

// A cheap filter ahead of the full comparison. Being a sum, it ignores the order of the colours,
// so equal hashes alone do not prove equal tables.
int HashOf(std::span<const TRGBQuad> colors) {
    int hash = static_cast<int>(colors.size());
    for (const TRGBQuad color : colors)
        hash += color.Blue + color.Green + color.Red;
    return hash;
}

} // namespace

HPALETTE TPaletteManager::TPaletteItem::AddRef() {
    ++RefCount;
    return Palette.get();
}

HPALETTE TPaletteManager::CreatePalette(const TColorTable& colorTable, int count) {
    const auto colors = std::span(colorTable).first(count);
    const int hash = HashOf(colors);
    for (TPaletteItem& item : items_) {
        if (item.Hash == hash && std::ranges::equal(item.ColorTable, colors))
            return item.AddRef();
    }
    const auto quads = std::bit_cast<std::array<RGBQUAD, MaxPaletteCount>>(colorTable);
    TUniquePalette palette = MakePalette(std::span(quads).first(count));
    if (!palette)
        return nullptr;
    // The count starts at 0 because `AddRef` below adds the first holder.
    items_.push_back({hash, std::move(palette), 0, {colors.begin(), colors.end()}});
    return items_.back().AddRef();
}

void TPaletteManager::DeletePalette(HPALETTE& palette) {
    const auto item = std::ranges::find(items_, palette, [](const TPaletteItem& each) { return each.Palette.get(); });
    if (item == items_.end())
        return;
    palette = nullptr;
    if (item->Release())
        items_.erase(item);
}

bool TPaletteManager::Owns(HPALETTE palette) const {
    return std::ranges::any_of(items_, [=](const TPaletteItem& item) { return item.Palette.get() == palette; });
}

TPaletteManager& PaletteManager() {
    return paletteManager.Get();
}

void FreePaletteManager() {
    paletteManager.Reset();
}

TColorTable ColorTableOf(HPALETTE palette) {
    std::array<PALETTEENTRY, MaxPaletteCount> entries{};
    GetPaletteEntries(palette, 0, MaxPaletteCount, entries.data());
    return PaletteEntriesToRGBQuads(std::bit_cast<TPaletteEntries>(entries));
}
