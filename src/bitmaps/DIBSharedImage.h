#pragma once

#include "bitmaps/BMPFormat.h"
#include "toolkit/Win32.h"

#include <memory>
#include <span>
#include <vector>

/// The pixel store behind one or more `TDIB`s: a DIB section in a device context of its own, rows in plain memory (a
/// memory image), or run-length data as it was read. Only its pixels and colours change once it is made.
class TDIBSharedImage {
public:
    using TRef = std::shared_ptr<TDIBSharedImage>;

    /// Black pixels. Throws `EOutOfResources` if GDI has no room for a DIB section.
    static TRef NewImage(const TDIBLayout& layout, const TColorTable& colorTable, bool memoryImage);
    /// Reads a packed DIB; throws as `ReadDIBHeader` does.
    static TRef ReadDIBData(TStream& stream, bool memoryImage);
    /// A copy. Run-length data stays as it is, and so in memory.
    TRef Duplicate(bool memoryImage) const;
    /// A copy in rows.
    TRef Decompress(bool memoryImage) const;

    TDIBSharedImage(const TDIBSharedImage&) = delete;
    TDIBSharedImage& operator=(const TDIBSharedImage&) = delete;
    ~TDIBSharedImage();

    const TDIBLayout& Layout() const { return pixels_; }
    bool IsMemoryImage() const { return memoryImage_; }
    bool IsCompressed() const { return Compression() == dcRLE8 || Compression() == dcRLE4; }

    /// The rows. Run-length data has none: there `Bits` is null.
    const TPixelView& Pixels() const { return pixels_; }
    /// The pixel data as a file holds it after `BitmapInfo`.
    std::span<const std::uint8_t> Data() const;
    /// Waits for GDI, which may still be drawing into a DIB section.
    void Flush() const;
    /// Null for a memory image.
    HDC DC() const { return dc_.get(); }

    const BITMAPINFO* BitmapInfo() const { return reinterpret_cast<const BITMAPINFO*>(&info_); }
    int BitmapInfoSize() const;

    const TColorTable& ColorTable() const { return colorTable_; }
    void SetColorTable(const TColorTable& table);
    /// Null for direct colour, and until `SetColorTable` has been called.
    HPALETTE GetPalette();

private:
    /// The header with the most that can follow it. No depth has both masks and colours.
    struct TBitmapInfo {
        BITMAPINFOHEADER Header;
        std::array<std::uint32_t, MaxPaletteCount> MasksOrColors;
    };

    TDIBSharedImage(const TDIBLayout& layout, const TColorTable& colorTable, bool memoryImage);

    static TRef NewCompressed(const TDIBLayout& layout, const TColorTable& colorTable, std::vector<std::uint8_t> data);
    TDIBCompression Compression() const { return static_cast<TDIBCompression>(info_.Header.biCompression); }
    void StoreColorTable(const TColorTable& table);
    void CreateSection();
    void ReleasePalette();

    TPixelView pixels_;
    TBitmapInfo info_{};
    TColorTable colorTable_;
    bool memoryImage_;
    std::vector<std::uint8_t> memory_;
    // GDI will not delete a bitmap that is selected, so the device context is declared last and goes first.
    TUniqueBitmap section_;
    TUniqueDC dc_;
    HPALETTE palette_ = nullptr;
    bool paletteStale_ = false;
};

/// The store that every bitmap starts with and is cleared to.
const TDIBSharedImage::TRef& EmptyDIBImage();

/// For `DoneBitmaps`.
void FreeEmptyDIBImage();
