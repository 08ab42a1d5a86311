#pragma once

#include "toolkit/Graphic.h"

#include <memory>

/// Stands for a class of graphic in the registry of formats: `NewGraphic<TSomeGraphic>`.
using TGraphicClass = std::unique_ptr<TGraphic> (*)();

template <class T>
std::unique_ptr<TGraphic> NewGraphic() {
    return std::make_unique<T>();
}

/// Holds a graphic of whichever class answers a file's extension or a clipboard format. PNG is always known.
/// An unknown format throws `EInvalidGraphic`, and any failure leaves the old graphic in place.
class TPicture : public TPersistent {
public:
    /// Null if there is none.
    TGraphic* Graphic() const { return graphic_.get(); }
    void SetGraphic(std::unique_ptr<TGraphic> graphic) { graphic_ = std::move(graphic); }

    void LoadFromFile(const std::string& fileName);
    void LoadFromClipboardFormat(UINT format, HGLOBAL data, HPALETTE palette);

    // The registry belongs to the window thread. The latest registration wins.

    /// The extension has no dot; its case does not matter.
    static void RegisterFileFormat(const std::string& extension, const std::string& description,
                                   TGraphicClass graphicClass);
    static void RegisterClipboardFormat(UINT format, TGraphicClass graphicClass);
    /// The registry's memory goes with its last class.
    static void UnregisterGraphicClass(TGraphicClass graphicClass);

private:
    std::unique_ptr<TGraphic> graphic_;
};
