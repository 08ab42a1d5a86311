#include "controls/WAVScope.h"

#include "runtime/Rounding.h"
#include "support/AllTools.h"
#include "toolkit/DeviceContext.h"
#include "toolkit/Filer.h"

void TWAVVolumeter::SetSnap(int pixels) {
    snap_ = EnsureRange(pixels, 1, 255);
}

void TWAVVolumeter::UpdateLevels() {
    for (int index = 0; index < ChannelCount(); ++index) {
        const int level = ValueToPixels(InputValues[index].load(std::memory_order_relaxed));
        if (std::exchange(Channels[index].Level, level) != level)
            levelsChanged_ = true;
    }
    if (std::exchange(levelsChanged_, false))
        PaintNow();
}

void TWAVVolumeter::ResetMeter() {
    for (int index = 0; index < ChannelCount(); ++index) {
        InputValues[index].store(0, std::memory_order_relaxed);
        Channels[index] = {.Level = Channels[index].Level};
    }
    levelsChanged_ = true;
}

void TWAVVolumeter::DefineProperties(TFiler& filer) {
    TQuickGraphicControl::DefineProperties(filer);
    filer.Field("BmpList", BmpList);
    filer.Field("Stereo", Stereo);
    filer.Field("Orientation", orientation_);
    filer.Property("Snap", this, &TWAVVolumeter::SetSnap);
    filer.Field("Max", Max);
    filer.Field("DecaySpeed", DecaySpeed);
    filer.Field("ClipDuration", ClipDuration);
    filer.Field("HoldDuration", HoldDuration);
}

void TWAVVolumeter::Paint() {
    if (!BmpList)
        return;
    HDC dc = Canvas.Handle();
    for (int index = 0; index < ChannelCount(); ++index) {
        if (orientation_ == trHorizontal)
            DrawHorizontal(dc, Channels[index], index * BmpList->DefaultHeight);
        else
            DrawVertical(dc, Channels[index], index * BmpList->DefaultWidth);
    }
}

int TWAVVolumeter::ValueToPixels(int value) const {
    if (value >= Max)
        return BarLength();
    if (value <= 0)
        return 0;
    const long double scaled = std::int64_t{value} * BarLength();
    return RoundToInt(scaled / (std::int64_t{snap_} * Max)) * snap_;
}

void TWAVVolumeter::DrawHorizontal(HDC dc, const TChannel& channel, int y) const {
    const TDIBmp& strip = BmpList->Glyph();
    const TArea lit = LitCell(channel);
    const int level = channel.Level;
    if (level > 0)
        strip.DrawPart(dc, 0, y, {lit.X, 0, level, lit.Height});
    strip.DrawPart(dc, level, y, {level, 0, level > 0 ? Width() : lit.Width, lit.Height});
}

void TWAVVolumeter::DrawVertical(HDC dc, const TChannel& channel, int x) const {
    const TDIBmp& strip = BmpList->Glyph();
    const TArea lit = LitCell(channel);
    const TSavedDC saved(dc);
    if (channel.HoldCount > 0) {
        const int row = Height() - channel.HoldPosition;
        strip.DrawPart(dc, x, row, {lit.Width, row, lit.Width, 1});
        ExcludeRect(dc, {x, row, x + lit.Width, row + 1});
    }
    const int top = Height() - channel.Level;
    if (channel.Level > 0)
        strip.DrawPart(dc, x, top, {lit.X, top, lit.Width, lit.Height});
    strip.DrawPart(dc, x, 0, {0, 0, lit.Width, top});
}

TArea TWAVVolumeter::LitCell(const TChannel& channel) const {
    return BmpList->Glyph().CellRect(channel.ClipCount > 0 ? 2 : 1);
}
