/*
 * Follows a formula from compilation to the value the host receives. Enter goes through the editor
 * and Plug().Compile goes straight to the compiler; Tick then runs one host tick and yields the
 * output sent, or nullopt if none was. Since an unchanged output is not sent again, tests that
 * need a value regardless give hcResendOutput first. The later tests change the floating-point
 * control word or tick from a second thread, so there the order of setting, compiling and ticking
 * matters.
 */
#include "harness/Allocations.h"
#include "host/TickThread.h"
#include "plugin/PlugTest.h"

using Controller = TPlugTest;

namespace {

/// A common default of a host's thread: it traps invalid operations, division by zero and overflow.
constexpr std::uint16_t Unmasked = 0x1332;

} // namespace

TEST_F(Controller, ReportsOnlyChangesAndWhatTheHostAsksForAgain) {
    EXPECT_EQ(ErrorLine(), "Compiled ok");
    // The output is zero and counts as already known, so nothing is sent until the host asks for
    // it.
    EXPECT_EQ(Tick(), std::nullopt);
    Instance->Command(hcResendOutput);
    EXPECT_EQ(Tick(), 0);

    Instance->SetParam(0, 100);
    Instance->SetParam(1, 20);
    Instance->SetParam(2, 3);
    // The request arrives while the tick is still reporting. It must survive that tick, so 123 is
    // sent once more by the next one and then no longer.
    InsideCall = [&](const THostCall&) { Instance->Command(hcResendOutput); };
    EXPECT_EQ(Tick(), 123);
    InsideCall = nullptr;
    EXPECT_EQ(Tick(), 123);
    EXPECT_EQ(Tick(), std::nullopt);
}

TEST_F(Controller, ClampsAndRoundsTheOutput) {
    // Infinity clamps to full scale and NaN becomes 0. Halves go to the even neighbour: 1.5 and
    // 2.5 both give 2. The last case expects the value to be narrowed to single precision before
    // rounding: near 32768.5 the step is 1/256, so the 0.0001 vanishes and the half goes to 32768,
    // where double precision would give 32769.
    const std::pair<const char*, int> cases[] = {
        {"3", 65536},     {"-0.75", 0},     {"1/0", 65536}, {"0/0", 0}, {"0.5/65536", 0},
        {"1.5/65536", 2}, {"2.5/65536", 2}, {"", 0},        {"a/b", 0}, {"(32768.5+0.0001)/65536", 32768},
    };
    for (const auto& [formula, output] : cases) {
        Enter(formula);
        // Neighbouring cases share outputs such as 0, which would otherwise not be reported a
        // second time.
        Instance->Command(hcResendOutput);
        EXPECT_EQ(Tick(), output) << formula;
    }
}

TEST_F(Controller, DoesNotFoldWordsThatVary) {
    Enter("Rand");
    // A folded Rand would be a constant, reported by the first tick and silent in the second.
    EXPECT_TRUE(Tick());
    EXPECT_TRUE(Tick());
}

TEST_F(Controller, HandlesParametersAsTheFlagsSay) {
    // The rows build on each other: Stored and Knob are the state of parameter 1 after the step,
    // including what earlier rows left. Updating the control alone moves the knob to 9 and keeps
    // 500 stored. Storing keeps 70000 as it is while the knob stops at 65536; pfFromFraction
    // limits the stored value too. Indexes 3 and -1 name no parameter, so the value comes back
    // unchanged and nothing moves.
    struct {
        int Index, Value, Flags, Result, Stored, Knob;
    } const steps[] = {
        {1, 500, pfSetValue, 500, 500, 0},
        {1, 9, pfGetValue, 500, 500, 0},
        {1, 9, pfGetValue | pfUpdateControl, 500, 500, 500},
        {1, 9, pfUpdateControl, 9, 500, 9},
        {1, 0, pfGetValue | pfSetValue, 0, 0, 9},
        {1, 70000, pfSetValue | pfUpdateControl, 70000, 70000, 65536},
        {1, 70000, pfSetValue | pfFromFraction, 65536, 65536, 65536},
        {3, 7, pfSetValue | pfUpdateControl, 7, 65536, 65536},
        {-1, 7, pfGetValue, 7, 65536, 65536},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        EXPECT_EQ(Plug().HandleParam(step.Index, step.Value, step.Flags), step.Result);
        EXPECT_EQ(Instance->Param(1), step.Stored);
        EXPECT_EQ(Editor().Wheel_b->Value(), step.Knob);
    }
    // Calls that come from the host must not be echoed to it as parameter changes.
    EXPECT_TRUE(Calls.Take(ckParamChanged).empty());
    EXPECT_EQ(TakeHint(), std::nullopt);
}

TEST_F(Controller, HintsAtAValueAsAFractionAndAPercentage) {
    // The fraction is rounded but the percentage is cut: 4096 / 65536 is 0.0625, shown as 0.063
    // and 6%, and 65535 shows 1.000 beside 99%. The last fraction, 12345.0625, keeps seven
    // significant digits and is padded with a zero. A tiny negative value shows no minus sign.
    const std::pair<int, const char*> cases[] = {
        {32768, "^^0.500^50%"},
        {4096, "^^0.063^6%"},
        {65535, "^^1.000^99%"},
        {-16384, "^^-0.250^-25%"},
        {-1, "^^0.000^0%"},
        {INT_MIN, "^^-32768.000^-3276800%"},
        {12345 * FullScale + 4096, "^^12345.060^1234506%"},
    };
    for (const auto& [value, hint] : cases) {
        Plug().HandleParam(0, value, pfShowHint);
        EXPECT_EQ(TakeHint(), hint);
    }
}

TEST_F(Controller, AFailedCompileSaysWhyAndStopsTheOutput) {
    // With a at full scale, a former formula that kept running would send a value and be noticed.
    Instance->SetParam(0, FullScale);
    const std::pair<const char*, const char*> cases[] = {
        {"a+", "Syntax error: function or operand has too few arguments"}, {"a div b", "Error compiling expression"}};
    for (const auto& [formula, message] : cases) {
        Enter("a");
        EXPECT_EQ(Editor().ErrorLabel->Font().Color, Orange);
        Enter(formula);
        EXPECT_EQ(ErrorLine(), message);
        EXPECT_EQ(Editor().ErrorLabel->Font().Color, Red);
        EXPECT_EQ(Tick(), std::nullopt);
    }
}

TEST_F(Controller, AFailedTickStopsTheFormulaUntilTheNextCompile) {
    // The formula compiles while a is 0, as 1 div 1. Full scale makes a equal 1, so the tick
    // divides by zero; a then returns to 0, where the formula would work again if it were still
    // enabled.
    const auto failOneTick = [&] {
        Enter("1 div (1-a)");
        Instance->SetParam(0, FullScale);
        EXPECT_EQ(Tick(), std::nullopt);
        Instance->SetParam(0, 0);
    };
    failOneTick();
    EXPECT_EQ(Tick(), std::nullopt);
    // The tick's news of the failure reaches the editor as a message, so the label changes only
    // after pumping.
    PumpMessages();
    EXPECT_EQ(ErrorLine(), "Error while executing - processing now disabled");
    EXPECT_EQ(Editor().ErrorLabel->Font().Color, Red);

    // This time a new compile comes before the news is delivered. The stale failure must neither
    // overwrite the new result nor disable the new formula.
    failOneTick();
    Enter("1 div (1-a)");
    PumpMessages();
    EXPECT_EQ(ErrorLine(), "Compiled ok");
    EXPECT_EQ(Tick(), FullScale);
}

TEST_F(Controller, CompilesUnderItsOwnControlWordAndOnlyATickThatEvaluatesLeavesThatLoaded) {
    const TFPUExceptionMask restore;
    std::uint16_t during = 0;
    // SongTime makes the formula ask the host for the song position, which gives a look at the
    // control word in the middle of the evaluation.
    InsideCall = [&](const THostCall& call) {
        if (call.Kind == ckSongPosition)
            during = FPUControlWord();
    };
    SetFPUControlWord(Unmasked);
    Plug().Compile("trunc(a*b) + SongTime");
    EXPECT_EQ(FPUControlWord(), Unmasked);
    EXPECT_EQ(during, NormalControlWord);
    EXPECT_EQ(ErrorLine(), "Compiled ok");

    Plug().Compile("a");
    Host.Tick();
    EXPECT_EQ(FPUControlWord(), NormalControlWord);

    // With the formula off, a tick is none of the thread's business.
    Plug().Compile("a+");
    // The tick above left the normal word loaded, so the host's word has to be set again.
    SetFPUControlWord(Unmasked);
    Host.Tick();
    EXPECT_EQ(FPUControlWord(), Unmasked);
}

TEST_F(Controller, RefusesAFormulaThatWouldHaveTrappedUnderTheWordThatTheHostCameWith) {
    // Every way in masks the exceptions before the compile is reached, but the host's word is the one that traps.
    Window.Show(*Instance);
    // Bounds are relative to the panel, so the button's centre is converted to screen coordinates
    // for the real pointer. That needs the window shown.
    const auto pointAt = [&](const TControl& control) {
        const TPoint centre = {control.Width() / 2, control.Height() / 2};
        MovePointer(ScreenPoint(Plug().EditorHandle, control.BoundsRect().TopLeft() + centre));
    };
    const std::pair<const char*, std::function<void(const std::string&)>> ways[] = {
        {"load", [&](const std::string& formula) { Instance->SetFormula(formula); }},
        {"button",
         [&](const std::string& formula) {
             Editor().FormulaEdit->SetText(formula);
             pointAt(*Editor().CompileBtn);
             SendMouse(MOUSEEVENTF_LEFTDOWN);
             SendMouse(MOUSEEVENTF_LEFTUP);
             PumpMessages();
         }},
        {"enter",
         [&](const std::string& formula) {
             Editor().FormulaEdit->SetText(formula);
             SetFocus(Editor().FormulaEdit->Handle());
             PressKey(VK_RETURN);
             PumpMessages();
         }},
        {"call", [&](const std::string& formula) { Plug().Compile(formula); }},
    };
    // The unmasked word traps division by zero, invalid operations such as 0/0, and overflow. The
    // tiny 1e-310 must still pass, because underflow is not among them. Under the masked word the
    // same formulas give infinity, which clamps to full scale.
    const struct {
        std::uint16_t Word;
        const char* Formula;
        const char* Result;
        std::optional<int> Output;
    } cases[] = {
        {NormalControlWord, "1/0", "Compiled ok", FullScale},
        {Unmasked, "1/0", "Error compiling expression", std::nullopt},
        {Unmasked, "a/3 + 1e-310", "Compiled ok", 0},
        {Unmasked, "a/b", "Error compiling expression", std::nullopt},
        {NormalControlWord, "1e308*10", "Compiled ok", FullScale},
        {Unmasked, "1e308*10", "Error compiling expression", std::nullopt},
    };
    const TFPUExceptionMask restore;
    for (const auto& [name, compile] : ways) {
        for (const auto& step : cases) {
            SCOPED_TRACE(name + std::string(" ") + step.Formula);
            // Flags left by the previous case must go before the word is loaded, since a pending
            // unmasked exception would trap at a later floating-point instruction.
            ClearFPUExceptions();
            SetFPUControlWord(step.Word);
            compile(step.Formula);
            EXPECT_EQ(FPUControlWord(), step.Word);
            EXPECT_EQ(ErrorLine(), step.Result);
            // Asking again makes a refused formula's silence meaningful: it is off, not merely
            // unchanged.
            Instance->Command(hcResendOutput);
            EXPECT_EQ(Tick(), step.Output);
        }
    }
}

// The runtime's square root, logarithm, exponential and hyperbolic functions answer the edges of their domains
// without the exception that the host's word traps on, so such a formula compiled and sent a value.
TEST_F(Controller, RefusesEveryRoutineThatFaultsUnderTheHostsWordAndTakesItsEdgeOtherwise) {
    // Many rows come in pairs on both sides of a limit. 170! still fits a double and 171! does
    // not. sinh(710) is about 1.1e308 and fits although exp(710) alone would overflow, so an
    // implementation may not fault on that intermediate step. Likewise pow(10, 308.25) lies just
    // below the largest double.
    const struct {
        const char* Formula;
        bool Faults;
        int Output; ///< Under the masked word.
    } cases[] = {
        {"sqrt(-1)", true, 0},
        {"sqrt(-0)", false, 0},
        {"ln(0)", true, 0},
        {"ln(-1)", true, 0},
        {"ln(1e-300)", false, 0},
        {"log10(-1)", true, 0},
        {"logN(2, 0)", true, 0},
        {"Log2(0)", true, 0},
        {"exp(100000)", true, FullScale},
        {"exp(709)", false, FullScale},
        {"arcsin(2)", true, 0},
        {"arcsin(1)", false, FullScale},
        {"arccos(-1.5)", true, 0},
        {"arccos(-1)", false, FullScale},
        {"sinh(100000)", true, FullScale},
        {"sinh(-100000)", true, 0},
        {"sinh(710)", false, FullScale},
        {"cosh(-100000)", true, FullScale},
        {"cosh(710)", false, FullScale},
        {"arccosh(0.5)", true, 0},
        {"arccosh(1)", false, 0},
        {"arctanh(1)", true, FullScale},
        {"arctanh(-2)", true, 0},
        {"arctanh(0.999)", false, FullScale},
        {"power(-8, 1/3)", true, 0},
        {"(-8)^0.5", true, 0},
        {"power(-8, 3)", false, 0},
        {"power(10, 1e10)", true, FullScale},
        {"pow(10, 308.25)", false, FullScale},
        {"171!", true, FullScale},
        {"1e18!", true, FullScale},
        {"170!", false, FullScale},
        {"Tension(1e10, -3)", true, FullScale},
        {"Tension(0.5, -3)", false, 21845},
        {"sin(1e300)", false, 64160},
    };
    const TFPUExceptionMask restore;
    for (const auto& [formula, faults, output] : cases) {
        for (const std::uint16_t word : {NormalControlWord, Unmasked}) {
            SCOPED_TRACE(formula + std::string(word == Unmasked ? " unmasked" : " masked"));
            const bool refused = faults && word == Unmasked;
            ClearFPUExceptions();
            SetFPUControlWord(word);
            Plug().Compile(formula);
            EXPECT_EQ(ErrorLine(), refused ? "Error compiling expression" : "Compiled ok");
            Instance->Command(hcResendOutput);
            EXPECT_EQ(Tick(), refused ? std::nullopt : std::optional(output));
        }
    }
}

TEST_F(Controller, TheProcessingThreadAllocatesNothingAndATickTakesNoLock) {
    Window.Show(*Instance);
    Enter("Frac(Rand + SeededRand(a) + SongTime + Time + Date + MouseX + MouseY + Tension(b, 2) + Log2(3))");
    int outputs = 0;
    int locks = 0;
    // Installed after Enter, so the lock taken by that compile is not counted. Plain ints do,
    // because this thread waits in join while the other one counts.
    Host.OnCall = [&](const THostCall& call) {
        outputs += call.Kind == ckOutput;
        locks += call.Kind == ckLock;
    };
    std::thread([&] {
        EXPECT_EQ(0u, CountAllocations([&] {
                      for (int tick = 0; tick < 2000; ++tick)
                          Host.Tick();
                      Plug().HandleParam(0, 1, pfFromFraction | pfSetValue | pfUpdateControl | pfShowHint);
                  }));
    }).join();
    Host.OnCall = nullptr;
    // Rand may repeat a rounded value now and then, and a repeat is not sent, so slightly fewer
    // than 2000 outputs are accepted.
    EXPECT_GT(outputs, 1900);
    // The one lock belongs to HandleParam; the 2000 ticks add none.
    EXPECT_EQ(locks, 1);
}

TEST_F(Controller, NoTickSeesHalfAFormula) {
    Instance->SetParam(0, 1000);
    Enter("a");
    {
        const TTickThread thread({}, [&] { Host.Tick(); });
        for (int round = 0; round < 300; ++round) {
            const int start = Host.SongPosition;
            // Odd rounds give 1000 and even rounds 2000, so a tick that mixed the two formulas
            // would probably show another value.
            Plug().Compile(round % 2 ? "(a+a+a+a)/4" : "Sum(a, sqrt(a*a))");
            // Waiting for the position to move two on from before the compile makes ticks run
            // between one swap and the next.
            while (Host.SongPosition < start + 2)
                std::this_thread::yield();
        }
    }
    // The inner block has ended the ticking thread by now, so the record no longer grows while it
    // is read.
    const std::vector<THostCall> outputs = Calls.Take(ckOutput);
    EXPECT_GT(outputs.size(), 1u);
    for (const THostCall& output : outputs)
        ASSERT_TRUE(output.Value == 1000 || output.Value == 2000) << output.Value;
}
