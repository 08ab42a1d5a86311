/*
 * Checks what a button paints: which cell of its strip it shows, how glyph, border, caption and
 * arrow share the space, and how its bounds change with the strip. Small buttons are painted into
 * a snapshot and compared as pictures with one letter per pixel. Larger ones are checked by the
 * rectangle that a given colour covers. Layout rectangles are also computed directly, without a
 * button, from a face, a glyph size and a caption size.
 */
#include "controls/buttons/ButtonTest.h"

#include "toolkit/FormReader.h"

#include <functional>

namespace {

// The lowest byte is red and the highest blue, so 0x0000FF is red.
constexpr TColor Red = 0x0000FF;
constexpr TColor Green = 0x00FF00;
constexpr TColor Blue = 0xFF0000;
constexpr TColor Yellow = 0x00FFFF;
constexpr TColor Face = Grey(128);

const TLegend Legend = {{Red, 'r'},  {Green, 'g'},   {Blue, 'b'},   {Yellow, 'y'},
                        {Face, '.'}, {clWhite, ' '}, {clBlack, '#'}};

class ButtonPainting : public TButtonTest {
protected:
    ButtonPainting() { Button.SetColor(Face); }

    std::string Picture() { return TSnapshot(Button).Picture(Legend); }
};

TEST_F(ButtonPainting, EachStateShowsItsCell) {
    const struct {
        TTransBtnOptions Options;
        // The normal cell. Down, disabled and over cells follow in that order, and one whose
        // option is missing takes no place. From index 1 with disabled and over, the disabled cell
        // is 2 and the over cell 3.
        int ILIndex;
        // A state without a cell of its own borrows another: in the second row down shows the over
        // cell, as the mouse is on the button, and in the third row over and disabled show the
        // normal cell.
        std::string NormalOverDownDisabled;
    } cases[] = {
        {{tbHasDownGlyph, tbHasDisabledGlyph, tbHasOnOverGlyph}, 0, "rygb"},
        {{tbHasDisabledGlyph, tbHasOnOverGlyph}, 1, "gyyb"},
        {{tbHasDownGlyph}, 2, "bbyb"},
        {{tbHasDownGlyph, tbHasOnOverGlyph}, 3, "yyyy"}, // The strip ends after the normal cell.
    };
    for (const auto& c : cases) {
        // Sizing the button to its cell of one pixel makes each picture a single letter.
        Button.Options = c.Options + tbAutoSize + tbOnOver;
        Button.SetILIndex(c.ILIndex);
        UseStrip({{1, 1}, {Red, Green, Blue, Yellow}});
        std::string seen = Picture();
        Enter();
        seen += Picture();
        Button.SetDown(true);
        seen += Picture();
        Button.SetEnabled(false);
        seen += Picture();
        EXPECT_EQ(seen, c.NormalOverDownDisabled);
        Leave();
        // Undoes the last two states for the next case. The button is up already, because
        // disabling releases it.
        Button.SetEnabled(true);
    }
}

TEST_F(ButtonPainting, APressShowsAtOnceUnlessItOnlyInvalidates) {
    UseStrip({{8, 8}, {Red, Green}});
    Button.SetDown(true);
    EXPECT_EQ(Pixel(Button, Inside), Green);
    Button.Options.Include(tbInvalidate);
    Button.SetDown(false);
    // With tbInvalidate the old cell stays visible until the next paint, while the snapshot on the
    // next line paints the button and finds the new one.
    EXPECT_EQ(Pixel(Button, Inside), Green);
    EXPECT_EQ(TSnapshot(Button).At(3, 3), Red);
}

TEST_F(ButtonPainting, ALargeCellIsCutToTheBorderAlsoWhileFading) {
    Button.Options = {tbBorder, tbHasDownGlyph};
    Button.BorderStyle = bsBlack;
    // A border of one pixel leaves 2 by 1 pixels inside, far less than the cell of 300 by 200.
    Button.SetBounds(20, 30, 4, 3);
    Button.SetFXType(FX_Blend);
    UseStrip({{300, 200}, {Red}});
    Button.SetDown(true);
    EXPECT_EQ(Picture(), "####/#rr#/####");
}

TEST_F(ButtonPainting, ASeeThroughGlyphLiesOnTheFrameOrOnTheParent) {
    TStrip strip({2, 1}, {Red});
    *PixelAddr8(strip.Pixels(), 1, 0) = 0;
    // In this mode the pixel of value 0, the right one of the two, lets the background through.
    strip.DrawMode = dmTransparent;
    Button.Options = {tbBorder};
    Button.BorderStyle = bsBlack;
    Button.SetBounds(20, 30, 6, 3);
    UseStrip(strip);
    // Without a frame the glyph sits at the left of the inside, and the parent's white shows
    // through its second pixel and beside it.
    EXPECT_EQ(Picture(), "######/#r   #/######");
    Button.SetStyle(FS_Plain);
    // With a frame the glyph is centred, (4 - 2) / 2 = 1 pixel in, and the face colour fills the
    // gaps.
    EXPECT_EQ(Picture(), "######/#.r..#/######");
    Button.SetStyle(FS_Bitmap);
    EXPECT_EQ(Picture(), "######/#r   #/######");
}

TEST_F(ButtonPainting, ATransparentGlyphButtonShrinksAndKeepsItsReach) {
    Button.Options = {tbTransparent};
    Button.SetBounds(20, 30, 32, 32);
    UseStrip({{16, 16}, {Red}});
    EXPECT_EQ(Button.BoundsRect(), (TRect{28, 38, 44, 54}));
    // Trimming uses the option up, so a later look at Options does not find it.
    EXPECT_FALSE(Button.Options.Contains(tbTransparent));
    // The button still answers over its old 32 by 32 pixels, from -8 to 23 in its new coordinates.
    // The third point lies just outside, so two clicks are counted.
    for (const TPoint at : {TPoint{-8, -8}, TPoint{23, 23}, TPoint{24, 0}})
        Click(Button, at);
    EXPECT_EQ(Clicks.Count, 2);
}

TEST_F(ButtonPainting, AButtonGivenAnotherStripIsTrimmedToItsCells) {
    // Dropping the button's own strip is no change of glyph: it would trim the button to the old cells, or trim it
    // before it takes the size of the new ones.
    const TStrip own({16, 16}, {Red});
    TStrip shared({8, 8}, {Green});
    TDIBmpList list;
    list.SetGlyph(&shared);
    const struct {
        const char* Through;
        std::function<void(TQuickBtn&)> Give;
    } ways[] = {
        {"SetSharedGlyph", [&](TQuickBtn& button) { button.SetSharedGlyph(&shared); }},
        {"SetBmpList", [&](TQuickBtn& button) { button.SetBmpList(&list); }},
    };
    const struct {
        TTransBtnOptions Options;
        // Trimmed around the middle, the left edge is 20 + (32 - 8) / 2 = 32. With tbAutoSize the
        // button first shrinks to 8 by 8 at its corner, and nothing is left to trim.
        TRect Bounds;
    } cases[] = {{{tbTransparent}, {32, 42, 40, 50}}, {{tbTransparent, tbAutoSize}, {20, 30, 28, 38}}};
    for (const auto& c : cases) {
        for (const auto& way : ways) {
            TQuickBtn& button = Add<TQuickBtn>(20, 30, 32, 32);
            // Without options the button takes its own strip at full size, so the trimming happens
            // when the other strip is given.
            button.Options = {};
            button.SetGlyph(&own);
            button.Options = c.Options;
            way.Give(button);
            EXPECT_EQ(button.BoundsRect(), c.Bounds) << way.Through;
        }
    }
}

TEST_F(ButtonPainting, ASharedStripIsBorrowedAndMayDieFirst) {
    // The name must be set before the form is read, because SourceButton refers to it.
    Button.Name = "Source";
    Button.Options = {tbHasDisabledGlyph, tbHasOnOverGlyph};
    UseStrip({{2, 1}, {Red, Green, Blue}});
    TQuickBtn* copy = nullptr;
    TFormReader reader;
    reader.Class<TQuickBtn>("TQuickBtn");
    reader.Field("Copy", copy);
    reader.Read(Form, "TForm Form { TQuickBtn Copy { SourceButton = Source  Down = True } }");
    copy->SetNumGlyphs(6);
    // A count set on the borrower must not reach the lender's strip.
    EXPECT_EQ(Button.GetNumGlyphs(), 3);
    EXPECT_EQ(TSnapshot(*copy).Picture(Legend), "bb");

    Form.FreeComponent(&Button);
    // The source is gone by now, so painting has to cope with a glyph that has become empty.
    copy->PaintNow();
    EXPECT_TRUE(copy->Glyph().GetEmpty());
}

TEST(ButtonLayout, GlyphAndCaptionTakeOppositeSides) {
    constexpr TRect face = {0, 0, 61, 41};
    const struct {
        TTextAlign Align;
        // With a margin of 2, the top rows put the glyph at 41 - 2 - 10 = 29 and the caption right
        // above it at 29 - 2 - 8 = 19. ttaBitmapRight starts the caption just after the glyph, 2 +
        // 16 + 2 = 20, and ttaCenter lets the two overlap. Halves are rounded: the glyph's 22.5
        // becomes 22, the caption's 20.5 becomes 21.
        TPoint Glyph, Caption;
        unsigned Flag;
    } cases[] = {
        {ttaTopLeft, {22, 29}, {2, 19}, DT_LEFT},      {ttaTop, {22, 29}, {21, 19}, DT_CENTER},
        {ttaTopRight, {22, 29}, {39, 19}, DT_RIGHT},   {ttaRight, {2, 15}, {39, 16}, DT_RIGHT},
        {ttaBottomRight, {22, 2}, {39, 31}, DT_RIGHT}, {ttaBottom, {22, 2}, {21, 31}, DT_CENTER},
        {ttaBottomLeft, {22, 2}, {2, 31}, DT_LEFT},    {ttaLeft, {43, 15}, {2, 16}, DT_LEFT},
        {ttaCenter, {22, 15}, {21, 16}, DT_CENTER},    {ttaBitmapRight, {2, 15}, {20, 16}, DT_LEFT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.Align});
        const TBtnLayout layout = {c.Align, 2};
        const TRect glyph = layout.GlyphRect(face, {16, 10});
        EXPECT_EQ(glyph, (TArea{c.Glyph.X, c.Glyph.Y, 16, 10}.Rect()));
        EXPECT_EQ(layout.CaptionRect(face, glyph, {20, 8}), (TArea{c.Caption.X, c.Caption.Y, 20, 8}.Rect()));
        // DT_LEFT is zero and cannot be tested as a bit, so it shows as the absence of the other
        // two.
        EXPECT_EQ(layout.CaptionFlags() & (DT_CENTER | DT_RIGHT), c.Flag);
        // A caption wider than the face is cut at the margin, 61 - 2 = 59, whatever the alignment.
        EXPECT_EQ(layout.CaptionRect(face, glyph, {100, 8}).Right, 59);
    }
}

TEST_F(ButtonPainting, TheCaptionSinksBrightensAndIsEmbossed) {
    Button.SetStyle(FS_Plain);
    Button.SetCaption("H");
    Button.SetFont(CrispFont(Grey(64)));
    Button.Options = {tbShowPressed, tbHighlight};
    const TRect text = TSnapshot(Button).ExtentOf(Grey(64));
    // If the font's exact colour were not found, the comparisons below would have no position to
    // start from.
    ASSERT_FALSE(RectIsEmpty(text));
    TRect lowered = text;
    OffsetRectBy(lowered, 1, 1);

    Button.SetDown(true);
    EXPECT_EQ(TSnapshot(Button).ExtentOf(Grey(64 + 21)), lowered);

    Button.SetEnabled(false);
    // This is the same grey as the pressed caption, 64 + 21 = 128 - 43 = 85, so the position tells
    // them apart: the dark copy is back at the resting place, and the light one lies a pixel lower
    // and to the right.
    EXPECT_EQ(TSnapshot(Button).ExtentOf(Grey(128 - 43)), text);
    EXPECT_EQ(TSnapshot(Button).ExtentOf(Grey(128 + 30)), lowered);
    // In this style the light copy takes the resting place instead.
    Button.SetStyle(FS_Glass);
    EXPECT_EQ(TSnapshot(Button).ExtentOf(Grey(128 + 30)), text);
}

TEST_F(ButtonPainting, TheArrowYieldsToALongCaptionExceptUnderTheMouse) {
    constexpr TColor dim = BlendColors(Face, Red, 176);
    constexpr TColor lit = BlendColors(Face, Red, 48);
    Button.SetStyle(FS_Plain);
    Button.SetFont(CrispFont(Red));
    Button.SetTextAlign(ttaLeft);
    Button.Options = {tbDownArrow, tbOnOver};
    Button.SetHeight(16);
    EXPECT_EQ(TSnapshot(Button).ExtentOf(dim), (TRect{31, 6, 36, 9}));
    // One more pixel of height takes the arrow from 5 by 3 to 7 by 4. Its right edge stays at 36,
    // so it grows to the left.
    Button.SetHeight(17);
    EXPECT_EQ(TSnapshot(Button).ExtentOf(dim), (TRect{29, 6, 36, 10}));

    Button.SetCaption("Much too long a caption");
    // An empty rectangle means that no arrow was painted; the caption may then run up to column
    // 38.
    EXPECT_EQ(TSnapshot(Button).ExtentOf(dim), TRect{});
    EXPECT_LE(TSnapshot(Button).ExtentOf(Red).Right, 38);
    Enter();
    EXPECT_EQ(TSnapshot(Button).ExtentOf(lit), (TRect{29, 6, 36, 10}));
    // The arrow is back at column 29, so the caption has to end two pixels before it.
    EXPECT_LE(TSnapshot(Button).ExtentOf(Red).Right, 27);
}

} // namespace
