/*
 * Checks where a TQuickLabel draws its text, how it sizes itself and which clicks it lets through.
 * The fixture sets up a grey label of 60 x 41 pixels with a black "H" in a font without blended
 * edge pixels, so Ink can find the text by its exact colour. The tests then change the label's
 * properties and compare the ink or the bounds with values worked out from the measured text.
 */
#include "controls/CommonQuickControls.h"

#include "controls/buttons/Pictures.h"
#include "harness/ToolkitTest.h"
#include "toolkit/FormReader.h"

namespace {

constexpr TColor Face = Grey(128);

class Label : public TToolkitTest {
protected:
    Label() {
        Text.SetOptions({});
        Text.SetBounds(100, 100, 60, 41);
        Text.SetColor(Face);
        Text.SetFont(CrispFont(clBlack));
        Text.SetCaption("H");
        // The tests measure text with this canvas, so it needs the font that the label draws with.
        Text.Canvas.Font = Text.Font();
    }

    TRect Ink() { return TSnapshot(Text).ExtentOf(clBlack); }

    TQuickLabel& Text = Add<TQuickLabel>(0, 0, 0, 0);
};

TEST_F(Label, EveryLayoutKeepsTheAlignment) {
    // The room left beside and below the text. If the "H" were 8 pixels wide, slack.X would be 52,
    // and the ink would move by 26 when centred and by 52 when right-justified.
    const TPoint slack = {60 - Text.Canvas.TextWidth("H"), 41 - Text.Canvas.TextHeight("H")};
    const TRect home = Ink();
    ASSERT_FALSE(RectIsEmpty(home));
    const std::pair<TAlignment, int> across[] = {
        {taLeftJustify, 0}, {taCenter, slack.X / 2}, {taRightJustify, slack.X}};
    const std::pair<TTextLayout, int> down[] = {{tlTop, 0}, {tlCenter, slack.Y / 2}, {tlBottom, slack.Y}};
    for (const auto& [alignment, dx] : across) {
        for (const auto& [layout, dy] : down) {
            Text.SetAlignment(alignment);
            Text.SetLayout(layout);
            TRect expected = home;
            OffsetRectBy(expected, dx, dy);
            EXPECT_EQ(Ink(), expected);
        }
    }
}

TEST_F(Label, AutoSizeKeepsTheEdgeThatTheTextHangsOn) {
    const int width = Text.Canvas.TextWidth("R&D");
    const int line = Text.Canvas.TextHeight("R&D");
    Text.SetAlignment(taRightJustify);
    Text.SetOptions({loAutoSize});
    Text.SetCaption("R&D");
    EXPECT_EQ(Text.BoundsRect(), (TRect{160 - width, 100, 160, 100 + line}));

    Text.SetAlignment(taCenter);
    Text.SetOptions({loAutoSize, loWordWrap, loShowDisabled});
    Text.SetCaption("R&D R&D");
    // The label is now as wide as one "R&D", so the second one wraps, and as the width stays the
    // same, so do both edges. The height has a pixel more than two lines: loShowDisabled draws a
    // second copy of the text one pixel lower.
    EXPECT_EQ(Text.BoundsRect(), (TRect{160 - width, 100, 160, 100 + 2 * line + 1}));
}

TEST_F(Label, AFormSizesItOnlyOnceAllOptionsAreKnown) {
    TFormReader reader;
    TQuickLabel* fixed = nullptr;
    TQuickLabel* sized = nullptr;
    reader.Class<TQuickLabel>("TQuickLabel");
    reader.Field("Fixed", fixed);
    reader.Field("Sized", sized);
    // Options comes after Caption for Fixed, so a label that sized itself as soon as it had a
    // caption would have lost the width of 254 by then.
    reader.Read(Form, R"(TForm Form {
        TQuickLabel Fixed { Width = 254  Height = 11  Caption = "Ok"  Options = [loEndEllipsis] }
        TQuickLabel Sized { Width = 254  Caption = "Ok"  Alignment = taCenter  Layout = tlBottom } })");
    EXPECT_EQ(fixed->BoundsRect(), (TRect{0, 0, 254, 11}));
    EXPECT_LT(sized->Width(), 30);
}

TEST_F(Label, ALongTextEndsInAnEllipsis) {
    Text.SetCaption(std::string(40, 'H'));
    const TRect cut = Ink();
    Text.SetOptions({loEndEllipsis});
    const TSnapshot shown(Text);
    // The last five columns of the ink. Dots stand on the baseline, so they end as low as the
    // letters did, but are at most two pixels high, where an "H" would be taller.
    const TRect end = {shown.ExtentOf(clBlack).Right - 5, 0, 60, 41};
    const TRect dots = Extent(shown.GetMemoryDC(), end, [](TColor pixel) { return pixel == clBlack; });
    EXPECT_EQ(dots.Bottom, cut.Bottom);
    EXPECT_LE(dots.Height(), 2);
}

TEST_F(Label, ItCanBeEmbossedOrTransparent) {
    TRect ink = Ink();
    Text.SetOptions({loShowDisabled});
    EXPECT_EQ(TSnapshot(Text).ExtentOf(Grey(128 - 43)), ink);
    OffsetRectBy(ink, 1, 1);
    EXPECT_EQ(TSnapshot(Text).ExtentOf(Grey(128 + 30)), ink);
    OffsetRectBy(ink, -1, -1);

    for (const TQuickLabelOptions options : {TQuickLabelOptions{loTransparent}, {loTransparent, loNoFlicker}}) {
        // The label is painted opaque first, so the transparent painting must also get rid of the
        // old grey face.
        Text.SetOptions({});
        EXPECT_EQ(TSnapshot(Text).At(59, 40), Face);
        Text.SetOptions(options);
        EXPECT_EQ(TSnapshot(Text).ExtentOfAllBut(clWhite), ink);
    }
}

TEST_F(Label, ClicksCanPassThroughLabelsAndPaintBoxes) {
    TQuickPaintBox& box = Add<TQuickPaintBox>(100, 100, 10, 10);
    TEventCounter formClicks, labelClicks, boxClicks;
    Form.OnClick = formClicks.Event();
    Text.OnClick = labelClicks.Event();
    box.OnClick = boxClicks.Event();
    // The box lies on the label and the label on the form. The first click stays with the box, the
    // second falls through to the label and the third, with both closed to clicks, reaches the
    // form.
    Click(box, {1, 1});
    box.ControlStyle.Include(csNoStdEvents);
    Click(box, {1, 1});
    Text.SetOptions({loNoClicks});
    Click(box, {1, 1});
    EXPECT_EQ(boxClicks.Count, 1);
    EXPECT_EQ(labelClicks.Count, 1);
    EXPECT_EQ(formClicks.Count, 1);
}

} // namespace
