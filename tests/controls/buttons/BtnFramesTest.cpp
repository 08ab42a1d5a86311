/*
 * Compares painted button frames, borders, gradients and triangles pixel by pixel with pictures
 * written as text. A picture has one letter per pixel and a slash between rows, and the legend
 * ties colours to letters. ExpectPicture takes the size of the area from the string, lets a
 * callback paint there, reads the pixels back and then looks for stray paint around them. FS_Glass
 * is checked as grey numbers, row by row, instead.
 */
#include "controls/BtnFrames.h"

#include "controls/buttons/Pictures.h"

#include <gtest/gtest.h>

namespace {

// Dark and light lie 60 below and above the base grey: 112 - 60 = 52 and 112 + 60 = 172. The
// legend's greys follow the same scale, so 'a' is 112 + 2 * 60 = 232 and 'k' is 112 - 0.7 * 60 =
// 70. A change here needs new greys there.
constexpr TShade Shade = {Grey(112), Grey(52), Grey(172), 60};

// The small letters are the colours on the shade's scale, from 2 down to -0.7, and the two tones of a face.
const TLegend Legend = {{clWhite, ' '},   {clBlack, '#'},   {Shade.Color, '.'}, {Shade.Dark, 'D'}, {Shade.Light, 'L'},
                        {Grey(232), 'a'}, {Grey(217), 'b'}, {Grey(196), 'c'},   {Grey(154), 'd'},  {Grey(145), 'e'},
                        {Grey(142), 'f'}, {Grey(127), 'g'}, {Grey(106), 'h'},   {Grey(94), 'i'},   {Grey(82), 'j'},
                        {Grey(70), 'k'},  {Grey(118), 'u'}, {Grey(113), 'm'},   {Grey(108), 'v'}};

/// Has a rectangle of the picture's size painted, away from the origin, and checks that nothing else is touched.
void ExpectPicture(const std::string& picture, auto paint) {
    // A picture of one row has no slash; find then returns npos and the whole length becomes the
    // width.
    const int width = static_cast<int>(std::min(picture.find('/'), picture.size()));
    // Adding one for the slash that the last row lacks makes the division exact: "LL/../DD" has 8
    // characters and width 2, so (8 + 1) / (2 + 1) gives 3 rows.
    const TRect rect = TArea{2, 3, width, static_cast<int>(picture.size() + 1) / (width + 1)}.Rect();
    TSheet sheet(16, 20);
    paint(sheet.GetCanvas(), rect);
    EXPECT_EQ(ReadPicture(sheet.GetMemoryDC(), rect, Legend), picture);
    // With the picture wiped white, a pixel of another colour must come from paint outside the
    // rectangle. The wipe has to follow ReadPicture, which needs the pixels.
    FillRectFast(sheet.GetMemoryDC(), rect, clWhite);
    EXPECT_EQ(Extent(sheet.GetMemoryDC(), sheet.Bounds(), [](TColor pixel) { return pixel != clWhite; }), TRect{});
}

TEST(BtnFrames, EveryStyleHasItsNormalAndPressedLook) {
    const struct {
        TBtnFrameStyle Style;
        int State;
        const char* Picture;
    } cases[] = {
        {FS_Bitmap, 0, "  /  "},
        {FS_Transparent, 1, "  /  "},
        {FS_Tav3D, 0, "bLLLD#/LiigD#/Li.gD#/LggfD#/DDDDD#/######"},
        {FS_Tav3D, 1, "######/#DDDD#/#D...#/#D...#/######"},
        {FS_Tav3D2, 0, "bLLLD#/LiigD#/Li.gD#/LggfD#/DDDDD#/######"},
        {FS_Tav3D2, 1, "DDDD#/D...#/D...#/#####"},
        {FS_TavFlat, 0, "bLLLLD/LiiigD/Li..gD/LgggeD/DDDDDD"},
        {FS_TavFlat, 1, "#####/#DDDD/#D..D/#DDDD"},
        {FS_TavFlat2, 0, "bLLLD/LuugD/LuugD/LvvgD/LggeD/DDDDD"},
        {FS_TavFlat2, 1, "DD/Du/Du/Du/Du/Du/Dm/Dv/Dv/Dv/Dv"}, // 35 % of 10 rows rounds to 4.
        {FS_TavGradient, 0, "LLLLD#/LiigD#/LiegD#/LihgD#/LggfD#/DDDDD#/######"},
        {FS_TavGradient, 1, "#####/#DDD#/#Dff#/#D..#/#Djj#/#####"},
        {FS_Raised, 0, "LLLD/L..D/L..D/DDDD"},
        {FS_Raised, 1, "DDDL/D..L/D..L/LLLL"},
        {FS_Raised, 2, "LLLD/L..D/L..D/DDDD"},
        {FS_Engraved, 0, "DDDDL/DLLDL/DL.DL/DDDDL/LLLLL"},
        {FS_Engraved, 1, "DDDDL/D###L/D#..L/D#..L/LLLLL"},
        {FS_Engraved, 0, "DDL/DDL/LLL"}, // No room for a face.
        {FS_Plain, 1, "../.."},
        {FS_FlatBorder, 0, "#####/#ccc#/#c.c#/#ccc#/#####"},
        {FS_FlatBorder, 0, "####/#cc#/#cc#/####"},
        {FS_FlatBorder, 1, "#####/#DDD#/#D..#/#D..#/#####"},
        {FS_Glass2, 1, "addd#/d##k#/d##k#/dkk.#/#####"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << int{c.Style} << ", state " << c.State);
        ExpectPicture(c.Picture,
                      [&](TCanvas& canvas, const TRect& rect) { DrawBtnFrame(c.Style, canvas, rect, Shade, c.State); });
    }
}

TEST(BtnFrames, GlassHasACurvedRimRoundATwoToneFace) {
    TSheet sheet(3, 12);
    // The rectangle starts at row 1, so row 0 must stay white, 255, in all three columns.
    DrawBtnFrame(FS_Glass, sheet.GetCanvas(), {0, 1, 3, 12}, Shade, 1);
    const int rim[] = {255, 109, 94, 82, 73, 65, 59, 55, 51, 49, 46, 45};
    // The face shares the rim's tones in its first and last row, 109 and 45. Between them it is
    // flat, 79 above and 15 below, and row 6 lies halfway: (79 + 15) / 2 = 47.
    const int face[] = {255, 109, 79, 79, 79, 79, 47, 15, 15, 15, 15, 45};
    for (int y = 0; y < 12; ++y) {
        EXPECT_EQ(sheet.At(0, y), Grey(rim[y])) << y;
        EXPECT_EQ(sheet.At(1, y), Grey(face[y])) << y;
        EXPECT_EQ(sheet.At(2, y), Grey(rim[y])) << y;
    }
}

TEST(BtnFrames, BordersLeaveTheInsideAlone) {
    const std::pair<TQuickBorderStyle, const char*> cases[] = {
        {bsNone, "  /  "},
        {bsBlack, "###/# #/###"},
        {bsSingle, "DDL/D L/LLb"},
        {bsDouble, "DDDDL/D###L/D# #L/D###L/LLLLb"},
        {bsFlatSingle, "LLL/L L/LLL"},
        {bsFlatDouble, "LLLLL/L###L/L# #L/L###L/LLLLL"},
    };
    for (const auto& c : cases)
        ExpectPicture(c.second, [&](TCanvas& canvas, const TRect& r) { DrawQuickBorder(c.first, canvas, r, Shade); });
}

TEST(BtnFrames, AGradientNeedsTwoRows) {
    // The second colour goes to the top row and the first to the bottom row. A third row between
    // them gets the mean, (172 + 52) / 2 = 112, which is the base grey. A single row stays
    // unpainted.
    for (const char* picture : {"  ", "LL/DD", "LL/../DD"})
        ExpectPicture(picture,
                      [](TCanvas& canvas, const TRect& r) { GradientFill(canvas, r, Shade.Dark, Shade.Light); });
}

TEST(BtnFrames, TrianglesPointInFourDirections) {
    const struct {
        TTriangleDirection Direction;
        // The length of the base. The depth is half of it, rounded up: 7 gives 4 rows, 5 gives 3
        // and 4 gives 2 columns. Size 0 or an unknown direction draws nothing, and toNarrowBase
        // cuts a base of 5 to 3 but keeps the depth.
        int Size;
        // Counted from the picture's top left corner. It is not the tip: for size 7 pointing up it
        // lies in the third of four rows.
        TPoint Centre;
        const char* Picture;
        TTriangleOptions Options = {};
    } cases[] = {
        {tdUp, 7, {3, 2}, "   #   /  ###  / ##### /#######"},
        {tdDown, 5, {2, 1}, "#####/ ### /  #  "},
        {tdLeft, 4, {1, 1}, " #/##/##/ #"},
        {tdRight, 4, {0, 1}, "# /##/##/# "},
        {tdUp, 5, {1, 1}, " # /###/###", {toNarrowBase}},
        {tdUp, 0, {0, 0}, " "},
        {TTriangleDirection{4}, 5, {0, 0}, " "},
    };
    for (const auto& c : cases) {
        ExpectPicture(c.Picture, [&](TCanvas& canvas, const TRect& rect) {
            const TPoint at = rect.TopLeft() + c.Centre;
            DrawTriangle(canvas.Handle(), at.X, at.Y, c.Size, c.Direction, clBlack, c.Options);
        });
    }
    // A colour of -1 stands for the background colour of the device context, which is why that is
    // set first.
    ExpectPicture("D", [](TCanvas& canvas, const TRect& rect) {
        SetBkColor(canvas.Handle(), Shade.Dark);
        DrawTriangle(canvas.Handle(), rect.Left, rect.Top, 1, tdUp, -1);
    });
}

} // namespace
