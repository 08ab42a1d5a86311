#pragma once

#include "runtime/Event.h"
#include "runtime/Streams.h"
#include "toolkit/GraphicErrors.h"
#include "toolkit/Persistent.h"
#include "toolkit/Win32.h"

#include <string>

class TCanvas;

/// A picture as the clipboard takes it. Release `Data` once the clipboard has accepted it.
struct TClipboardData {
    UINT Format = 0;
    TUniqueGlobal Data;
    HPALETTE Palette = nullptr;
};

/// A picture of any kind that can draw itself. Whatever else its kind cannot do throws `EInvalidGraphicOperation`.
class TGraphic : public TPersistent {
public:
    TNotifyEvent OnChange;
    bool Modified = false;
    bool PaletteModified = false;

    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual bool GetEmpty() const { return GetWidth() == 0 || GetHeight() == 0; }
    virtual void SetWidth(int value);
    virtual void SetHeight(int value);
    void SetSize(int width, int height);

    /// The palette stays the graphic's own. Null if there is none.
    virtual HPALETTE GetPalette() const { return nullptr; }
    /// Takes the handle over.
    virtual void SetPalette(HPALETTE value);

    /// Stretches the whole picture into `rect`.
    virtual void Draw(TCanvas& canvas, const TRect& rect) const = 0;

    virtual void LoadFromFile(const std::string& fileName);
    virtual void LoadFromStream(TStream& stream);
    virtual void SaveToStream(TStream& stream) const;

    /// The picture as the form property "Data" holds it: by default, as in a file.
    virtual void ReadData(TStream& stream) { LoadFromStream(stream); }
    virtual void WriteData(TStream& stream) const { SaveToStream(stream); }

    /// The handles stay the clipboard's.
    virtual void LoadFromClipboardFormat(UINT format, HGLOBAL data, HPALETTE palette);
    virtual TClipboardData SaveToClipboardFormat() const;

    void DefineProperties(TFiler& filer) override;

protected:
    void Changed();
};
