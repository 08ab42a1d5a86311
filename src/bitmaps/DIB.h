#pragma once

#include "bitmaps/PixelView.h"
#include "toolkit/Canvas.h"
#include "toolkit/Graphic.h"

#include <memory>

class TBitmap;
class TDIBSharedImage;

/// A device-independent bitmap. It belongs to the window thread.
///
/// Assigning one to another shares the pixels; the canvas, loading and every change of size, depth or colour table
/// leave the other bitmap alone. Writing through an address, the memory device context or `DrawLine` does not: do
/// that only to a bitmap of your own, or call `Unshare` first. Addresses and handles last until the next such change.
/// An operation that throws leaves the old picture in place.
class TDIB : public TGraphic {
public:
    TDIB();
    /// A black bitmap. A memory image takes no GDI handles, but has no device context to draw on. With a side of 0 the
    /// bitmap is empty, but keeps the other side and the depth.
    TDIB(int width, int height, int bitCount, bool memoryImage = false);
    ~TDIB() override;

    // Both of these are reset whenever the bitmap gets other pixels.

    /// Confines `DrawLine`.
    TRect ClipRect;
    /// The format that the next change to 16 bits will use.
    TPixelFormatRec NewPixelFormat;

    int GetWidth() const override;
    int GetHeight() const override;
    bool GetEmpty() const override { return Size() == 0; }
    int BitCount() const;
    int RowBytes() const;
    int Size() const;
    const TPixelFormatRec& PixelFormat() const;
    int GetPaletteCount() const;
    int GetBitmapInfoSize() const;
    const TDIBSharedImage& Image() const { return *image_; }

    void Clear();
    /// Gives the bitmap black pixels of another shape, which fires no `OnChange`. With the present shape it does
    /// nothing. A side below 1 clears the bitmap, which notifies even if it was empty.
    void SetImageSize(int width, int height, int bitCount);
    void SetWidth(int value) override;
    void SetHeight(int value) override;
    /// Keeps the picture; see `ConvertBitCount`. A value below 1 clears.
    void SetBitCount(int value);
    /// Reducing to 8 bits or fewer maps the colours to a fixed table. 16 bits need a `NewPixelFormat` to match.
    void ConvertBitCount(int bitCount);

    const TColorTable& ColorTable() const;
    void SetColorTable(const TColorTable& table);
    /// Null until the colour table has been set.
    HPALETTE GetPalette() const override;
    void SetPalette(HPALETTE value) override;

    /// Takes null, another bitmap, any other graphic or a picture. Null, or a picture without a graphic, clears the
    /// bitmap, which notifies as well.
    void Assign(const TPersistent* source) override;

    /// Makes the pixels private and uncompressed: in a DIB section, or with `memoryImage` of the kind that they were.
    void Unshare(bool memoryImage);
    void UseDIBSection();
    void UseMemoryImage();

    /// The top row, once GDI has finished drawing.
    std::uint8_t* GetBits() const;
    /// A row counted from the bottom, once GDI has finished drawing. `y` is not tested.
    std::uint8_t* GetScanLine(int y) const;
    /// The pixels as they are: this does not wait for GDI.
    TPixelView Pixels() const;

    /// Null for a memory image.
    HDC GetMemoryDC() const;
    /// Turns the bitmap into a private DIB section, now and before each drawing call. An empty bitmap has nothing to
    /// draw on.
    TCanvas& GetCanvas();

    void Draw(TCanvas& canvas, const TRect& rect) const override;
    /// Copies what the bitmap has of `source`, unscaled, with the area's corner at (x, y). False if nothing was drawn.
    bool DrawPart(HDC dc, int x, int y, const TArea& source) const;
    /// Draws an anti-aliased line into a 24-bit bitmap: two pixels wide if `width` is 2, else one.
    void DrawLine(int width, TDIBColor color, float x1, float y1, float x2, float y2);

    /// Goes by the extension: ".bmp", ".png", ".tga", or any other through `TPicture`, whose graphic is assigned and
    /// kept as a memory image. For ".dib" that is a new strip, which brings its cell count and draw mode, once
    /// `InitBitmaps` has registered it.
    void LoadFromFile(const std::string& fileName) override;
    /// 8-bit true colour with alpha gives 32 premultiplied bits, without `OnChange`; the rest 24 bits, over black.
    void LoadPNG(const std::string& fileName);
    /// Clears the bitmap first, even if it then fails. That is the only `OnChange`.
    void LoadTGA(const std::string& fileName);

    // A stream is a BMP file; form and clipboard data are the same without the file header.

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;
    void ReadData(TStream& stream) override;
    void WriteData(TStream& stream) const override;
    void LoadFromClipboardFormat(UINT format, HGLOBAL data, HPALETTE palette) override;
    TClipboardData SaveToClipboardFormat() const override;

    void DefineProperties(TFiler& filer) override;

private:
    void SetImage(std::shared_ptr<TDIBSharedImage> image);
    void UpdateFields();
    void CanvasChanging(TObject* sender);
    TDIBSharedImage& UncompressedImage() const;
    TDIBLayout NextLayout(int width, int height, int bitCount) const;
    void AssignGraphic(const TGraphic* source);
    void Render(const TGraphic& source, std::shared_ptr<TDIBSharedImage> section);

    /// Mutable because run-length data is exchanged for the same picture in rows when it is first needed.
    mutable std::shared_ptr<TDIBSharedImage> image_;
    /// The device context has been given out since `DrawLine` last waited for GDI.
    mutable bool gdiPending_ = false;
    std::unique_ptr<TCanvas> canvas_;
};
