#pragma once

#include "bitmaps/BmpLists.h"
#include "controls/base/Orientation.h"
#include "controls/base/QuickGraphicControl.h"

#include <array>
#include <atomic>

/// A bar meter of one or two channels, whose whole look comes from an image strip: cell 0 is an unlit bar, cell 1 a
/// lit one, and cell 2 a clipping one.
class TWAVVolumeter : public TQuickGraphicControl {
public:
    /// [any thread] The level of each channel, for the next `UpdateLevels`.
    std::array<std::atomic<int>, 2> InputValues{};

    TWeak<TDIBmpList> BmpList;
    int Max = 32767;    ///< The input that lights the whole bar.
    bool Stereo = true; ///< The second bar lies one of `BmpList`'s default cells to the right, or below.

    // Forms may set these three. They have no effect.
    int DecaySpeed = 3276;
    int HoldDuration = 0;
    int ClipDuration = 0;

    /// Does not repaint.
    TTrackBarOrientation Orientation() const { return orientation_; }
    void SetOrientation(TTrackBarOrientation orientation) { orientation_ = orientation; }
    int BarLength() const { return orientation_ == trHorizontal ? Width() : Height(); }

    /// Below full scale, the bar is lit in steps of this many pixels, 1..255.
    int Snap() const { return snap_; }
    void SetSnap(int pixels);

    /// A channel's lit length in pixels.
    int Level(int channel) const { return Channels[channel].Level; }

    /// Takes in the `InputValues`, and repaints at once if that shows.
    void UpdateLevels();
    /// Clears the inputs. The next `UpdateLevels` repaints in any case.
    void ResetMeter();

    void DefineProperties(TFiler& filer) override;

protected:
    /// The meter shows a peak hold and clipping, but leaves detecting them to a descendant.
    struct TChannel {
        int Level = 0;
        int HoldPosition = 0; ///< In pixels from the bottom of a vertical bar.
        int HoldCount = 0;    ///< The held row shows while this is positive.
        int ClipCount = 0;    ///< The clipping look shows while this is positive.
    };
    std::array<TChannel, 2> Channels;

    void Paint() override;

private:
    int ChannelCount() const { return Stereo ? 2 : 1; }
    int ValueToPixels(int value) const;
    void DrawHorizontal(HDC dc, const TChannel& channel, int y) const;
    void DrawVertical(HDC dc, const TChannel& channel, int x) const;
    TArea LitCell(const TChannel& channel) const;

    TTrackBarOrientation orientation_ = trHorizontal;
    int snap_ = 3;
    bool levelsChanged_ = false;
};
