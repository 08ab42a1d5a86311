/*
 * Checks a control that shows a grid of cells cut from a glyph and holds the index of the selected
 * one. A press or drag turns a mouse position into a cell index, which is announced through
 * OnChange when it differs. The fixture fills the glyph so that a pixel tells its own coordinates,
 * and the tests read back which part was drawn. The capture is checked after gestures because a
 * held one would redirect later input.
 */
#include "controls/selectors/Selector.h"

#include "controls/base/Probes.h"
#include "harness/ToolkitTest.h"
#include "toolkit/Application.h"
#include "toolkit/Capture.h"
#include "toolkit/FormReader.h"

#include <climits>

namespace {

/// 3 x 2 cells of 10 x 8 pixels.
class Selector : public TToolkitTest {
protected:
    // The glyph holds two pictures of the grid, 30 x 16 each: the normal cells on the left, the
    // selected ones on the right. OnChange is connected last, so this setup is not counted.
    Selector() {
        Cells.SetNumRows(2);
        FillWithCoordinates(Cells.Glyph(), 60, 16);
        Cells.OnChange = Changes.Event();
    }

    TEventCounter Changes;
    TSelector& Cells = Add<TSelector>(20, 20, 1, 1);
};

TEST_F(Selector, FractionsMapOntoTheRangeWithNoLowerClamp) {
    // The fraction is in 65536ths of the number of values, Max - Min + 1: for -5..4 a half is 5 of
    // 10, giving -5 + 5 = 0. For 10..19 a fraction of -65536 gives 10 - 10 = 0, which is below Min
    // and stays, while INT_MAX stops at Max. The widest range has 2^32 values, more than an int
    // can hold.
    const struct {
        int Min, Max, Fraction, Value;
    } cases[] = {
        {0, 65536, 0, 0},  {0, 65536, 1, 1},    {0, 65536, 32768, 32768},   {0, 65536, 65536, 65536},
        {-5, 4, 32768, 0}, {10, 19, -65536, 0}, {0, 65536, INT_MAX, 65536}, {INT_MIN, INT_MAX, 32768, 0},
    };
    for (const auto& test : cases) {
        Cells.SetMin(test.Min);
        Cells.SetMax(test.Max);
        EXPECT_EQ(Cells.FractionToValue(test.Fraction), test.Value) << test.Fraction;
    }
}

TEST_F(Selector, OnlyAChangeThatAsksForItNotifies) {
    TEventCounter releases;
    Cells.OnRelease = releases.Event();
    Cells.SetValue(2);
    Cells.SetValueEx(2, true);
    EXPECT_EQ(Changes.Count, 0);
    Cells.SetValueEx(-7, true);
    EXPECT_EQ(Cells.Value(), 0);
    EXPECT_EQ(Changes.Count, 1);

    Cells.ResetToDefault();
    Cells.ResetToDefault();
    EXPECT_EQ(Cells.Value(), 5);
    EXPECT_EQ(Changes.Count, 2);
    EXPECT_EQ(releases.Count, 2);
}

TEST_F(Selector, TheGlyphAndTheGridGiveTheSizes) {
    EXPECT_EQ(TSelector().Max(), 8);
    EXPECT_EQ(Cells.BoundsRect(), (TRect{20, 20, 50, 36}));
    EXPECT_EQ(Cells.CellRect(5), (TRect{20, 8, 30, 16}));

    // Counts of 0 and -1 end up as one column and one row, so a single cell covers the whole 30 x
    // 16.
    Cells.SetNumCols(0);
    Cells.SetNumRows(-1);
    EXPECT_EQ(Cells.Max(), 0);
    EXPECT_EQ(Cells.CellRect(0), (TRect{0, 0, 30, 16}));

    Cells.SetGlyph(nullptr);
    EXPECT_EQ(Cells.Width(), 30);
    EXPECT_EQ(Cells.CellRect(0), (TRect{0, 0, 1, 1}));
}

TEST_F(Selector, TheSelectedCellComesFromTheRightHalfOfTheGlyph) {
    Cells.SetValue(4);
    // Cell 4 spans x 10..19 and y 8..15, and its selected picture lies 30 pixels further right in
    // the glyph. The points at x 9 and 20 belong to its neighbours.
    EXPECT_EQ(Pixel(Cells, {10, 8}), From(40, 8));
    EXPECT_EQ(Pixel(Cells, {19, 15}), From(49, 15));
    EXPECT_EQ(Pixel(Cells, {9, 8}), From(9, 8));
    EXPECT_EQ(Pixel(Cells, {20, 15}), From(20, 15));

    Cells.SetMax(3);
    Cells.PaintNow();
    EXPECT_EQ(Pixel(Cells, {10, 8}), From(10, 8));

    TEventCounter paints;
    Cells.OnPaint = paints.Event();
    Cells.SetValue(0);
    EXPECT_EQ(paints.Count, 1);
    EXPECT_EQ(Pixel(Cells, {0, 0}), From(0, 0));
}

TEST_F(Selector, APressSelectsAndADragFollowsIfItMay) {
    TSilentMenu menu;
    // The press at x 15 selects cell 1, and the move far outside picks the nearest cell, 5, if the
    // drag is followed. A left drag needs seCanSlide. A right one slides without it, unless the
    // control has a menu, when even the press selects nothing.
    const struct {
        bool Right;
        TSelectorOptions Options;
        TPopupMenu* Menu;
        int Value;
    } cases[] = {
        {false, {}, nullptr, 1}, {false, {seCanSlide}, &menu, 5}, {true, {}, nullptr, 5}, {true, {}, &menu, 0}};
    for (const auto& test : cases) {
        Cells.SetValue(0);
        Cells.Options = test.Options;
        Cells.PopupMenu = test.Menu;
        const WPARAM keys = test.Right ? MK_RBUTTON : MK_LBUTTON;
        Mouse(Cells, test.Right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, {15, 3}, keys);
        Mouse(Cells, WM_MOUSEMOVE, {90, 90}, keys);
        Mouse(Cells, test.Right ? WM_RBUTTONUP : WM_LBUTTONUP, {90, 90});
        Mouse(Cells, WM_MOUSEMOVE, {25, 3});
        EXPECT_EQ(Cells.Value(), test.Value);
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

// A handler that runs a dialog ends the press under it: the dialog takes the release, or Windows cancels the mode.
// The capture that a right press takes after its handler would then be held with no button down.
TEST_F(Selector, NoSlideBeginsOnceAHandlerHasEndedThePress) {
    const struct {
        bool Right;
        bool CancelMode;
    } cases[] = {{false, true}, {true, true}, {false, false}, {true, false}};
    const auto* test = std::begin(cases);
    auto dialog = [&](TObject*, TMouseButton, TShiftState, TPoint) {
        if (test->CancelMode)
            SendMessageA(Form.Handle(), WM_CANCELMODE, 0, 0);
        else
            Mouse(Cells, test->Right ? WM_RBUTTONUP : WM_LBUTTONUP, {15, 3});
    };
    Cells.OnMouseDown = TMouseEvent::To(dialog);
    Cells.Options = {seCanSlide};
    for (; test != std::end(cases); ++test) {
        SCOPED_TRACE(test - cases);
        Cells.SetValue(0);
        const WPARAM keys = test->Right ? MK_RBUTTON : MK_LBUTTON;
        Mouse(Cells, test->Right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, {15, 3}, keys);
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(RightCaptureOwner(), nullptr);
        Mouse(Cells, WM_MOUSEMOVE, {25, 3}, keys);
        EXPECT_EQ(Cells.Value(), 1);
        ReleaseCapture();
    }
}

TEST_F(Selector, HoveringAnnouncesTheHintsOfCellsThatHaveOne) {
    TStringList heard;
    auto listen = [&](TObject*) { heard.push_back(Application().Hint()); };
    Application().OnHint = TNotifyEvent::To(listen);
    Cells.Hints = {"first", "second"};
    Mouse(Cells, WM_MOUSEMOVE, {5, 3});
    // The part after the bar becomes a prefix, so cell 1 gives "Page: second". Cell 2 has no entry
    // in Hints and is not announced.
    Cells.Hint = "short|Page";
    Mouse(Cells, WM_MOUSEMOVE, {15, 3});
    Mouse(Cells, WM_MOUSEMOVE, {25, 3});
    // The handler refers to locals of this test, so it is taken off before they go.
    Application().OnHint = {};
    EXPECT_EQ(heard, (TStringList{"first", "Page: second"}));
}

TEST_F(Selector, MayBeDestroyedByItsChangeEvent) {
    auto destroy = [&](TObject*) { Form.FreeComponent(&Cells); };
    Cells.OnChange = TNotifyEvent::To(destroy);
    const TWeak alive(&Cells);
    Mouse(Cells, WM_RBUTTONDOWN, {15, 3}, MK_RBUTTON);
    EXPECT_FALSE(alive);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Selector, IsReadFromAFormWithoutNotifying) {
    TSelector* pages = nullptr;
    TFormReader reader;
    reader.Class<TSelector>("TSelector");
    reader.Field("Pages", pages);
    reader.Handler("Changed", Changes.Event());
    reader.Read(Form, R"(TForm Form { TSelector Pages {
        OnChange = Changed  Hints = ["a", "b"]  Options = [seCanSlide]  NumCols = 2  NumRows = 1  Glyph.ILCount = 2
        Value = 7  DefaultValue = 0
    } })");
    // Two cells allow 0..1, so the 7 is cut to 1. Resetting to 0 is then a change that notifies.
    EXPECT_EQ(pages->Value(), 1);
    EXPECT_EQ(pages->Hints, (TStringList{"a", "b"}));
    EXPECT_EQ(Changes.Count, 0);
    pages->ResetToDefault();
    EXPECT_EQ(Changes.Count, 1);
}

} // namespace
