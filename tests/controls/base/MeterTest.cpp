/*
 * Feeds input values to a volume meter and checks the bar lengths, the number of repaints and the
 * pixels on the screen. `Show` sets both inputs and updates the levels, which paints when a length
 * has changed. The strip's pixels carry their own coordinates, so a colour on the meter tells
 * which cell it was copied from. The last test reads a meter from form text.
 */
#include "controls/WAVScope.h"

#include "controls/base/Probes.h"
#include "harness/ToolkitTest.h"
#include "toolkit/FormReader.h"

namespace {

// Opens `Channels` to the tests and counts the paints.
struct TMeter : TWAVVolumeter {
    using TWAVVolumeter::Channels;
    int Paints = 0;

    void Paint() override {
        ++Paints;
        TWAVVolumeter::Paint();
    }

    void Show(int left, int right) {
        InputValues[0] = left;
        InputValues[1] = right;
        UpdateLevels();
    }
};

class Meter : public TToolkitTest {
protected:
    // With a maximum of 20 on a bar 20 pixels long, an input equals its length in pixels.
    void UseStrip(int cellWidth, int height, int cells) {
        Strip.Glyph().SetILCount(cells);
        FillWithCoordinates(Strip.Glyph(), cellWidth * cells, height);
        Bars.BmpList = &Strip;
        Bars.SetSnap(1);
        Bars.Max = 20;
    }

    TDIBmpList Strip;
    TMeter& Bars = Add<TMeter>(10, 10, 20, 8);
};

TEST_F(Meter, InputsBecomeSnappedLengths) {
    // Half of 100 is 50, which snaps to 51, the nearest multiple of 3, while full input stops at
    // 100. Halves go to the even number: 14.5 to 14 and 15.5 to 16. With a maximum of 0, a
    // positive input fills the bar. The last case would overflow 32 bits if multiplied there.
    const struct {
        int Max, Length, Snap, Input, Level;
    } cases[] = {
        {32767, 100, 3, 16384, 51},  {32767, 100, 3, 32767, 100},
        {32767, 100, 3, 40000, 100}, {32767, 100, 3, -5, 0},
        {65536, 29, 1, 32768, 14},   {65536, 31, 1, 32768, 16},
        {0, 29, 1, 1, 29},           {0, 29, 1, -1, 0},
        {100, 100, 0, 37, 37},       {2'000'000'000, 300, 3, 1'000'000'000, 150},
    };
    for (const auto& test : cases) {
        Bars.Max = test.Max;
        Bars.SetWidth(test.Length);
        Bars.SetSnap(test.Snap);
        Bars.Show(test.Input, 0);
        EXPECT_EQ(Bars.Level(0), test.Level) << test.Input << " of " << test.Max;
    }
}

TEST_F(Meter, RepaintsOnlyForANewLengthOrAfterAReset) {
    Bars.Stereo = false;
    Bars.Show(20000, 0);
    // 20001 gives the same length as 20000, and in mono the right input is not looked at, so
    // nothing is painted.
    Bars.Show(20001, 30000);
    EXPECT_EQ(Bars.Paints, 1);

    Bars.ResetMeter();
    EXPECT_EQ(Bars.InputValues[1], 30000);
    Bars.UpdateLevels();
    EXPECT_EQ(Bars.Level(0), 0);
    // A reset forces one more paint although the length stays 0; the second update after it adds
    // none. That makes three in total.
    Bars.ResetMeter();
    Bars.UpdateLevels();
    Bars.UpdateLevels();
    EXPECT_EQ(Bars.Paints, 3);
}

TEST_F(Meter, HorizontalBarsAreLitFromTheLeft) {
    UseStrip(20, 4, 2);
    // Five pixels are lit. Column 4 comes from the second cell, 20 + 4 = 24, and column 5 from the
    // first, which is unlit. The other bar starts at row 4.
    Bars.Show(5, 0);
    EXPECT_EQ(Pixel(Bars, {4, 3}), From(24, 3));
    EXPECT_EQ(Pixel(Bars, {5, 3}), From(5, 3));
    EXPECT_EQ(Pixel(Bars, {19, 0}), From(19, 0));
    EXPECT_EQ(Pixel(Bars, {0, 4}), From(0, 0));
    EXPECT_EQ(Pixel(Bars, {20, 0}), clWhite);
}

TEST_F(Meter, VerticalBarsAreLitFromTheBottomAndShowHoldAndClipping) {
    UseStrip(4, 20, 3);
    Bars.SetBounds(100, 10, 8, 20);
    Bars.SetOrientation(trVertical);
    // Hold position 15 is at row 20 - 15 = 5 and is drawn from the lit cell. While the clip count
    // runs, the second bar's lit part comes from the third cell.
    Bars.Channels[1] = {.HoldPosition = 15, .HoldCount = 1, .ClipCount = 1};
    Bars.Show(5, 10);
    EXPECT_EQ(Pixel(Bars, {3, 14}), From(3, 14));
    EXPECT_EQ(Pixel(Bars, {3, 15}), From(7, 15));
    EXPECT_EQ(Pixel(Bars, {4, 4}), From(0, 4));
    EXPECT_EQ(Pixel(Bars, {4, 5}), From(4, 5));
    EXPECT_EQ(Pixel(Bars, {4, 10}), From(8, 10));

    // The reset ends hold and clipping, so row 5 is unlit again and row 10 comes from the ordinary
    // lit cell.
    Bars.ResetMeter();
    Bars.Show(5, 10);
    EXPECT_EQ(Pixel(Bars, {4, 5}), From(0, 5));
    EXPECT_EQ(Pixel(Bars, {4, 10}), From(4, 10));
}

TEST_F(Meter, DrawsNothingThatItsStripDoesNotHave) {
    Form.Update();
    UseStrip(10, 2, 1);
    // The one cell is the unlit one, 10 pixels wide. The lit part and the columns from 10 on have
    // no source, so they stay white.
    Bars.Show(5, 20);
    EXPECT_EQ(Pixel(Bars, {4, 0}), clWhite);
    EXPECT_EQ(Pixel(Bars, {9, 0}), From(9, 0));
    EXPECT_EQ(Pixel(Bars, {10, 0}), clWhite);

    auto dying = std::make_unique<TDIBmpList>();
    Bars.BmpList = dying.get();
    Bars.Show(1, 1);
    // The list dies while the meter still uses it; the next update must cope without it.
    dying.reset();
    Bars.Show(2, 2);
    EXPECT_EQ(Pixel(Bars, {0, 0}), clWhite);
}

TEST_F(Meter, IsReadFromAForm) {
    TWAVVolumeter* meter = nullptr;
    TFormReader reader;
    reader.Class<TWAVVolumeter>("TWAVVolumeter");
    reader.Class<TDIBmpList>("TDIBmpList");
    reader.Field("Meter", meter);
    // `BmpList` names a component that is defined further down, so the reference is resolved
    // later.
    reader.Read(Form, R"(TForm Form {
        TWAVVolumeter Meter {
            Width = 7  Height = 29  BmpList = Strip  Stereo = False  Orientation = trVertical  Snap = 1  Max = 65536
            DecaySpeed = 0  ClipDuration = 0  HoldDuration = 0
        }
        TDIBmpList Strip {}
    })");
    // Half of the maximum on a height of 29 is 14.5, which gives 14. In mono the right level stays
    // 0.
    meter->InputValues[0] = meter->InputValues[1] = 32768;
    meter->UpdateLevels();
    EXPECT_EQ(meter->Level(0), 14);
    EXPECT_EQ(meter->Level(1), 0);
    EXPECT_EQ(meter->BmpList, Form.FindComponent("Strip"));
}

} // namespace
