/*
 * Steps a button's fade tick by tick and compares its level, from 0 to 12288, with worked-out
 * sequences. A fade is started by hovering, pressing or StartFX, and Levels then drives the timer
 * and records the level until the timer stops. Other tests check when no timer may run, that a
 * warmed-up fade allocates nothing, and that a button read from a form fades with cells from a
 * list in another module. The fixture's rates, 128 in and 85 out, underlie most of the numbers.
 */
#include "controls/buttons/ButtonTest.h"

#include "harness/Allocations.h"
#include "toolkit/DataModule.h"
#include "toolkit/FormReader.h"

namespace {

using TLevels = std::vector<int>;

class ButtonFade : public TButtonTest {
protected:
    // One step is 24 times the rate: 128 * 24 = 3072 going in, so four steps reach 12288, and 85 *
    // 24 = 2040 going out. The two cells are black and grey 200, so the grey seen in a blend gives
    // the level away.
    ButtonFade() {
        Button.SetFXType(FX_Blend);
        Button.SetFXAttack(128);
        Button.SetFXRelease(85);
        Button.FXWhen = FX_OnOver;
        UseStrip({{40, 20}, {clBlack, Grey(200)}});
    }

    /// The level now and after each tick, until the timer stops or there are enough.
    TLevels Levels(std::size_t most = 20) {
        // Starting a fade takes its first step at once, so this entry is already one step along.
        // The limit is needed for blinking, which goes on while its cause lasts.
        TLevels levels = {Button.FXLevel()};
        while (Animating() && levels.size() < most) {
            Tick();
            levels.push_back(Button.FXLevel());
        }
        return levels;
    }
};

TEST_F(ButtonFade, HoveringFadesInAndOutFromThePresentLevel) {
    Enter();
    EXPECT_EQ(Levels(), (TLevels{3072, 6144, 9216, 12288}));
    EXPECT_EQ(Pixel(Button, Inside), Grey(200));
    Leave();
    // 12288 - 2040 = 10248, and so on down to 48, where a full step would pass zero and the level
    // stops at 0.
    EXPECT_EQ(Levels(), (TLevels{10248, 8208, 6168, 4128, 2088, 48, 0}));
    EXPECT_EQ(Pixel(Button, Inside), clBlack);

    Enter();
    // A quarter of the way from black to grey 200: 200 * 3072 / 12288 = 50.
    EXPECT_EQ(Pixel(Button, Inside), Grey(50));
    Tick();
    Leave();
    // The tick had brought the level to 6144, and fading out goes on from there: 6144 - 2040 =
    // 4104.
    EXPECT_EQ(Levels(), (TLevels{4104, 2064, 24, 0}));
}

TEST_F(ButtonFade, AReleaseFadesOutFromFullStrength) {
    Button.FXWhen = FX_OnPress;
    Button.StayDown = false;
    Enter();
    EXPECT_FALSE(Animating());
    Press();
    EXPECT_EQ(Button.FXLevel(), 3072);
    ReleaseAt(Inside);
    // The release came at level 3072 but counts down from the top, 12288 - 2040. Leaving, in
    // contrast, continues from the present level.
    EXPECT_EQ(Button.FXLevel(), 10248);
}

TEST_F(ButtonFade, BlinkingSwingsUntilItsCauseEnds) {
    // At rate 256 a step is 6144, half the range, so a swing takes two steps each way.
    Button.SetFXAttack(256);
    Button.SetFXRelease(256);
    Button.FXBlink = FX_BlinkOnOver;
    Enter();
    EXPECT_EQ(Levels(6), (TLevels{6144, 12288, 6144, 0, 6144, 12288}));
    Leave();
    EXPECT_EQ(Levels(), (TLevels{6144, 0}));

    Button.FXWhen = FX_OnPress;
    Button.FXBlink = FX_BlinkOnPress;
    Button.SetDown(true);
    EXPECT_EQ(Levels(5), (TLevels{6144, 12288, 6144, 0, 6144}));
    Button.SetDown(false);
    // The level was 6144 when the button was let up, yet the first value is again 6144, because a
    // release starts from 12288.
    EXPECT_EQ(Levels(), (TLevels{6144, 0}));
}

TEST_F(ButtonFade, NoTimerRunsForAFadeThatIsOverOrUnseen) {
    Leave();
    EXPECT_FALSE(Animating());

    Form.SetVisible(false);
    Button.StartFX(true);
    // With the form hidden the level jumps straight to its end, and no tick is needed.
    EXPECT_EQ(Levels(), TLevels{12288});
    Form.SetVisible(true);
    Button.SetVisible(false);
    Button.StartFX(false);
    EXPECT_EQ(Levels(), TLevels{0});

    // This option lets the fade run although the button is still hidden. Freeing the button in the
    // middle of it must stop the timer.
    Button.Options.Include(tbHiddenAnim);
    Button.StartFX(true);
    EXPECT_TRUE(Animating());
    Form.FreeComponent(&Button);
    EXPECT_FALSE(Animating());
}

TEST_F(ButtonFade, DisablingReleasesWithoutAFade) {
    Button.FXWhen = FX_OnPress;
    Button.SetDownNoFade(true);
    EXPECT_EQ(Levels(), TLevels{12288});
    Button.SetEnabled(false);
    EXPECT_FALSE(Button.Down());
    EXPECT_EQ(Levels(), TLevels{0});
    // The jump to 0 must not cost the button its effect type.
    EXPECT_EQ(Button.FXType(), FX_Blend);
}

TEST_F(ButtonFade, ADragInAnotherWindowLightsNothing) {
    SetCapture(Add<TWinControl>(200, 200, 10, 10).Handle());
    Enter();
    EXPECT_EQ(Levels(), TLevels{0});
    // A capture held by the button's own form does not count as a foreign drag.
    SetCapture(Form.Handle());
    Enter();
    EXPECT_TRUE(Animating());
    ReleaseCapture();
}

TEST_F(ButtonFade, FadesAllocateAndLeakNothingOnceWarm) {
    // A copy of a caption this long would need heap memory, so it would show up in the count.
    Button.SetCaption("A caption too long for a small string");
    const auto fadeInAndOut = [&] {
        for (const bool on : {true, false}) {
            Button.StartFX(on);
            while (Animating())
                Tick();
        }
    };
    for (const TBtnFrameStyle style : {FS_Bitmap, FS_FlatBorder}) {
        Button.SetStyle(style);
        // The first round may fill caches for the new style. The object count is taken after it,
        // so that what is kept for reuse does not pass for a leak.
        fadeInAndOut();
        const int gdiObjects = CountGdiObjects();
        EXPECT_EQ(CountAllocations(fadeInAndOut), 0u);
        EXPECT_EQ(CountGdiObjects(), gdiObjects);
    }
}

TEST_F(ButtonFade, AFormsButtonGetsItsListBeforeOrAfterLoading) {
    for (const bool listFirst : {true, false}) {
        TDataModule module;
        // Reading the text gives the module the name Shared, under which the form's text refers to
        // the list. Run after the form has been read, it must complete a reference that was still
        // open.
        const auto readModule = [&] {
            const TStrip strip({45, 10}, {0x0000FF, 0x00FF00});
            module.Own<TDIBmpList>().Name = "Cells";
            CastComponent<TDIBmpList>(*module.FindComponent("Cells")).SetGlyph(&strip);
            TFormReader().Read(module, "TDataModule Shared {}");
        };
        TQuickBtn* button = nullptr;
        TFormReader reader;
        reader.Class<TQuickBtn>("TQuickBtn");
        reader.Field("Compile", button);
        if (listFirst)
            readModule();
        reader.Read(Form, R"(TForm Form { TQuickBtn Compile {
            Left = 100  Top = 100  Options = [tbDirectClick, tbHasOnOverGlyph, tbAutoSize]  AccelKey = 0
            FXType = FX_Blend  FXWhen = FX_OnOver  FXAttack = 128  FXRelease = 85
            Glyph.ILCount = 2  BmpList = Shared.Cells  StayDown = False } })");
        if (!listFirst)
            readModule();

        EXPECT_EQ(TSnapshot(*button).ExtentOf(0x0000FF), (TRect{0, 0, 45, 10}));
        EXPECT_EQ(button->GetClientRect(), (TRect{0, 0, 45, 10}));
        button->Perform(CM_MOUSEENTER);
        // After one step a quarter of the green is in: 255 / 4 gives 0x3F, and red keeps the
        // remaining 0xC0.
        EXPECT_EQ(Pixel(*button, Inside), 0x003FC0u);
        ASSERT_TRUE(PumpUntil([] { return !Animating(); }));
        EXPECT_EQ(Pixel(*button, Inside), 0x00FF00u);
        Form.FreeComponent(button);
    }
}

} // namespace
