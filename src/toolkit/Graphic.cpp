/*
 * Holds the defaults for pictures: operations that a kind has not overridden throw, and the rest
 * are built on the virtual ones. Loading from a file or from the "Data" property ends in
 * `LoadFromStream` by default, so a kind that overrides it gets both.
 */
#include "toolkit/Graphic.h"

#include "toolkit/Filer.h"

namespace {

[[noreturn]] void Refuse() {
    throw EInvalidGraphicOperation("This kind of graphic cannot do that");
}

} // namespace

void TGraphic::SetWidth(int) {
    Refuse();
}

void TGraphic::SetHeight(int) {
    Refuse();
}

void TGraphic::SetSize(int width, int height) {
    SetWidth(width);
    SetHeight(height);
}

void TGraphic::SetPalette(HPALETTE) {
    Refuse();
}

void TGraphic::LoadFromFile(const std::string& fileName) {
    TFileStream file(fileName);
    LoadFromStream(file);
}

void TGraphic::LoadFromStream(TStream&) {
    Refuse();
}

void TGraphic::SaveToStream(TStream&) const {
    Refuse();
}

void TGraphic::LoadFromClipboardFormat(UINT, HGLOBAL, HPALETTE) {
    Refuse();
}

TClipboardData TGraphic::SaveToClipboardFormat() const {
    Refuse();
}

void TGraphic::DefineProperties(TFiler& filer) {
    filer.Binary("Data", Bind<&TGraphic::ReadData>(this));
}

void TGraphic::Changed() {
    // Set before the event, so that a handler already sees the graphic as modified.
    Modified = true;
    OnChange(this);
}
