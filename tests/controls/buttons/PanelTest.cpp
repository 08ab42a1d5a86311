/*
 * Checks how TWallPaper tiles a bitmap, and how TWPControl and TQuickBorderedControl paint their
 * insides and borders. Results are read back pixel by pixel and turned into letters through
 * Legend, so that an expected picture is a plain string. The nine pixels of TTile all differ,
 * which shows for each painted pixel where in the tile it came from.
 */
#include "controls/WPControl.h"

#include "controls/CommonQuickControls.h"
#include "controls/buttons/Pictures.h"
#include "harness/ToolkitTest.h"

namespace {

const TLegend Legend = {{Grey(1), 'a'}, {Grey(2), 'b'},   {Grey(3), 'c'},  {Grey(4), 'd'},   {Grey(5), 'e'},
                        {Grey(6), 'f'}, {Grey(7), 'g'},   {Grey(8), 'h'},  {Grey(9), 'i'},   {clWhite, ' '},
                        {clBlack, '#'}, {Grey(128), '.'}, {Grey(85), 'D'}, {Grey(171), 'L'}, {Grey(203), '*'}};

/// The picture "abc/def/ghi".
struct TTile : TDIBmp {
    TTile() : TDIBmp(3, 3, 24) {
        for (int i = 0; i < 9; ++i)
            SetPixelV(GetMemoryDC(), i % 3, i / 3, Grey(i + 1));
    }
};

// Margins are the outer columns and rows of the tile that are drawn once. With margins of 1 and a
// width of 5, "abc" becomes "abbbc". An offset of {-1, -2} starts the tiling at column 1 of row 2,
// which is "h". A margin larger than the tile, as the 9 here, counts as the whole tile.
TEST(WallPaper, MarginsStayAtTheEdgesAndTheMiddleRepeats) {
    const struct {
        TPoint Size;
        TRect Margins;
        TPoint Offset;
        const char* Picture;
    } cases[] = {
        {{5, 4}, {}, {}, "abcab/defde/ghigh/abcab"},
        {{2, 2}, {}, {}, "ab   /de   /     /     "},
        {{5, 4}, {}, {-1, -2}, "highi/bcabc/efdef/highi"},
        {{5, 4}, {1, 1, 1, 1}, {}, "abbbc/deeef/deeef/ghhhi"},
        {{4, 2}, {0, 0, 1, 1}, {}, "abac /ghgi /     /     "},
        {{5, 4}, {2, 2, 1, 1}, {}, "ab  c/de  f/     /gh  i"}, // Nothing to repeat.
        {{5, 4}, {3, 9, 0, 0}, {}, "abc  /def  /ghi  /     "},
    };
    TTile tile;
    TWallPaper painter(nullptr);
    painter.Bitmap = &tile;
    for (const auto& c : cases) {
        // A fresh white sheet for each case, so that pixels left unpainted read as blanks.
        const TSheet sheet(5, 4);
        painter.SetMargins(c.Margins);
        painter.Offset = c.Offset;
        painter.PaintTiled(sheet.GetMemoryDC(), c.Size.X, c.Size.Y);
        EXPECT_EQ(ReadPicture(sheet.GetMemoryDC(), sheet.Bounds(), Legend), c.Picture);
    }
}

using Panel = TToolkitTest;

TEST_F(Panel, ItShowsItsColourItsWallpaperOrItsHandlersPainting) {
    TWPControl& panel = Add<TWPControl>(10, 10, 4, 2);
    EXPECT_EQ(TSnapshot(panel).Picture(Legend), "####/####");
    const TTile tile;
    panel.SetWallPaper(&tile);
    EXPECT_EQ(TSnapshot(panel).Picture(Legend), "abca/defd");

    // White is put straight into the window, so that what the panel leaves unpainted can be seen:
    // with a handler, neither colour nor wallpaper is drawn.
    FillRectFast(TWindowDC(panel.Handle()), {0, 0, 4, 2}, clWhite);
    auto paint = [&](TObject*) { panel.Canvas.SetPixel({1, 0}, clBlack); };
    panel.OnPaint = TNotifyEvent::To(paint);
    panel.Invalidate();
    EXPECT_EQ(TSnapshot(panel).Picture(Legend), " #  /    ");
}

TEST_F(Panel, GrowingRepaintsOnlyWhatIsNewAndMovingIsReported) {
    TWPControl& panel = Add<TWPControl>(10, 10, 50, 50);
    // With either style, Windows would invalidate the whole client area at a change of size.
    EXPECT_EQ(GetClassLongA(panel.Handle(), GCL_STYLE) & (CS_HREDRAW | CS_VREDRAW), 0u);
    std::vector<int> lefts;
    auto moved = [&](TObject*) { lefts.push_back(panel.Left()); };
    panel.OnMove = TNotifyEvent::To(moved);
    panel.SetWidth(60);
    panel.SetLeft(25);
    EXPECT_EQ(lefts, std::vector{25});
}

struct TFramedPanel : TWPControl {
    TFramedPanel() { BorderWidths = {3, 2, 2, 2}; }
    using TWPControl::PaintBorder;
};

TEST_F(Panel, ItsBorderIsWallpaperOrABevel) {
    TFramedPanel& panel = Add<TFramedPanel>(10, 10, 7, 5);
    const TTile tile;
    panel.SetColor(Grey(128));
    panel.SetWallPaper(&tile);
    // TSnapshot paints no more than what is already invalid, so the frame has to be invalidated
    // here.
    RedrawWindow(panel.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
    // The borders leave a client area of 2 x 1 pixels. The border's tiling starts at the window's
    // corner and the client area's at its own, hence "ab" in the middle of the third row.
    EXPECT_EQ(TSnapshot(panel).Picture(Legend), "abcabca/defdefd/ghiabig/abcabca/defdefd");
    EXPECT_EQ(panel.Perform(WM_NCHITTEST, 0, PackPoint(Form.ClientToScreen({10, 10}))), HTCLIENT);

    panel.PaintBorder(TWallPaper(&panel));
    EXPECT_EQ(TSnapshot(panel).Picture(Legend), "#######/#LLLLD#/#L.abD#/#DDDDD#/#######");
}

TEST_F(Panel, ABorderedControlsBorderFollowsItsStyleAndItsParentsColour) {
    auto& control = Add<TQuickBorderedControl>(10, 10, 5, 5);
    control.QuickFlags.Include(qpParentBackground);
    control.Handle();
    control.SetBorderStyle(bsDouble);
    EXPECT_EQ(control.GetClientRect(), (TRect{0, 0, 1, 1}));
    EXPECT_EQ(control.Perform(WM_NCHITTEST, 0, PackPoint(Form.ClientToScreen({10, 10}))), HTCLIENT);

    control.SetColor(clBlack);
    // Handles what the new colour left waiting, so that the next repaint of the border can come
    // from the form's change alone.
    PumpMessages();
    Form.SetColor(Grey(128));
    EXPECT_EQ(TSnapshot(control).Picture(Legend), "DDDDL/D###L/D#.#L/D###L/LLLL*");
}

} // namespace
