/*
 * Runs the user's formula as a controller. Calls on the window thread compile text and save or
 * load the state, while `Tick` evaluates the compiled formula and tells the host of a changed
 * output. `active_` hands the parser from one side to the other: `Compile` clears it, builds and
 * tries the formula, and sets it again only on success. Parameters are kept as integers in
 * `paramValues_` and, divided by `FullScale`, in the variables that the formula reads.
 */
#include "plugin/TestPlug.h"

#include "editor/SynthForm.h"
#include "plugin/PlugWords.h"
#include "runtime/Rounding.h"
#include "support/AllTools.h"

#include <charconv>
#include <cstdlib>

namespace {

constexpr std::array<std::string_view, 1> OutCtrlNames = {"Out"};
constexpr std::array<std::string_view, TTestPlug::ParamCount> VariableNames = {"A", "B", "C"};

constexpr TPlugInfo PlugInfo = {
    .LongName = "Velkin formula controller",
    .ShortName = "Formula ctrl",
    .Flags = 0x00400060,
    .ParamCount = TTestPlug::ParamCount,
    .OutCtrlCount = OutCtrlNames.size(),
};

/// No output has this value, so the next one differs from it.
constexpr int NothingSent = -1;

/// Not-a-number counts as 0.
float ClampToUnit(float value) {
    return value >= 0 ? std::min(value, 1.0f) : 0;
}

// The buffer must have room for the whole text and its closing zero.
void CopyName(std::string_view text, char* buffer) {
    buffer[text.copy(buffer, text.size())] = '\0';
}

/// The size of a value in thousandths, to at most seven significant digits, with halves rounded up.
std::int64_t Thousandths(std::int64_t value) {
    // From 10,000 upwards the value is rounded to hundredths and scaled back, so the last digit is
    // 0: 12345.678 gives 12345680.
    const int step = std::abs(value) < 10'000 * FullScale ? 1 : 10;
    return (std::abs(value) * (1000 / step) + FullScale / 2) / FullScale * step;
}

/// Such as "^^0.500^50%". The decimals are rounded, and the percentage is truncated.
/// It uses no heap, because the processing thread may ask for it.
std::array<char, 32> ValueHint(std::int64_t value) {
    // Starts as all zeros, and `number` never writes the last byte, so the text stays terminated.
    std::array<char, 32> hint{};
    char* next = hint.data();
    const auto text = [&](std::string_view part) { next += part.copy(next, part.size()); };
    const auto number = [&](std::int64_t n) { next = std::to_chars(next, &hint.back(), n).ptr; };

    const std::int64_t thousandths = Thousandths(value);
    // `Thousandths` drops the sign, so it is written here, and only if a digit other than 0
    // follows: a tiny negative value shows 0.000 without a minus.
    text(value < 0 && thousandths > 0 ? "^^-" : "^^");
    number(thousandths / 1000);
    text(".");
    // Digit by digit, to keep the zeros: 1005 thousandths must read 1.005, not 1.5.
    for (const int place : {100, 10, 1})
        number(thousandths / place % 10);
    text("^");
    number(value * 100 / FullScale);
    text("%");
    return hint;
}

} // namespace

TVelkinPlug* __stdcall CreatePlugInstance(TPlugHost* host, int tag) noexcept {
    const TFPUExceptionMask mask;
    try {
        // No exception may leave this `noexcept` function, so a constructor that fails gives the
        // host a null pointer, as a missing host does.
        return host ? new TTestPlug(tag, *host) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

TTestPlug::TTestPlug(int tag, TPlugHost& host) : TNativeVelkinPlug(tag, host) {
    Info = &PlugInfo;
    Application().Title = Info->LongName;
    // SongTime casts `Context` back to `TNativeVelkinPlug`, so the pointer stored must be of
    // exactly that type.
    parser_.Context = static_cast<TNativeVelkinPlug*>(this);
    parser_.AllowEmptyBrackets = true;
    RegisterPlugFunctions(parser_);

    // The form comes first because its wheels supply the initial parameters and its edit field the
    // first formula.
    EditorForm = std::make_unique<TSynthEditorForm>(*this);
    for (int index = 0; index < ParamCount; ++index) {
        paramValues_[index] = EditorForm->Wheels[index]->Value();
        // The parser gets the variable's address, so what `StoreParam` writes later reaches the
        // formula without another compilation.
        parser_.DefineVariable(VariableNames[index], &formulaVars_[index]);
    }
    // Fills the formula's variables through `HandleParam`. It must precede `Compile`, whose trial
    // evaluation reads them.
    RefreshParams();
    Compile(EditorForm->FormulaEdit->Text());
}

int TTestPlug::HandleCommand(int id, int, int value) noexcept {
    RunOperation([&] {
        switch (id) {
        case hcShowEditor: ShowEditor(reinterpret_cast<HWND>(value)); break;
        case hcPauseDisplay: displayPaused_ = (value & PauseDisplayBit) != 0; break;
        // `Tick` reports only changes, so the stored value is made one that the next output must
        // differ from.
        case hcResendOutput: outValues_[0] = NothingSent; break;
        case hcResetMeter:
            if (value == 0)
                EditorForm->ResetMeter();
            break;
        case hcCommand12: Command12Flag = value == 1; break;
        case hcSetResolution: SetResolution(reinterpret_cast<const TSongTiming*>(value)); break;
        default: break;
        }
    });
    return 0;
}

void TTestPlug::ShowEditor(HWND parent) {
    editorHidden_ = parent == nullptr;
    EditorHandle = EditorForm->MovePanelTo(parent);
}

void TTestPlug::SetResolution(const TSongTiming* timing) {
    // A resolution of 0 would divide by zero below; the previous scale stays in force.
    if (!timing || timing->Resolution == 0)
        return;
    SongTimeDivisor = timing->Resolution;
    // At a resolution of 96, position 192 becomes a SongTime of 2. The scale belongs to the
    // process, so the latest call counts for all instances.
    SongTimeScale = RoundToSingle(1.0L / timing->Resolution);
}

void TTestPlug::GetItemName(int section, int index, int, char* name) noexcept {
    if (!name)
        return;
    // An unknown section or an index out of range leaves the buffer untouched.
    if (section == nsParam && InRange(index, 0, Info->ParamCount - 1))
        CopyName(GetLongHint(EditorForm->Wheels[index]->Hint), name);
    else if (section == nsOutCtrl && InRange(index, 0, Info->OutCtrlCount - 1))
        CopyName(OutCtrlNames[index], name);
}

int TTestPlug::HandleParam(int index, int value, int flags) noexcept {
    if (!InRange(index, 0, ParamCount - 1))
        return value;
    RunOperation([&] {
        // The steps build on each other: a fraction is converted before it is stored, and the
        // control and the hint show the value that was stored or fetched. If both set and get are
        // asked for, set wins.
        if (flags & pfFromFraction)
            value = EditorForm->Wheels[index]->FractionToValue(value);
        if (flags & pfSetValue)
            StoreParam(index, value);
        else if (flags & pfGetValue)
            value = paramValues_[index];
        // Only the window thread may move the wheel directly; any other thread posts the move.
        if (flags & pfUpdateControl)
            OnWindowThread() ? EditorForm->MoveWheel(index, value) : EditorForm->PostWheelMove(index, value);
        if (flags & pfShowHint)
            ShowHintText(ValueHint(value).data());
    });
    return value;
}

void TTestPlug::StoreParam(int index, int value) {
    paramValues_[index] = value;
    const TProcessingLock lock(Host);
    // The other thread may have stored a value meanwhile, and the variable must agree with whichever came last.
    formulaVars_[index] = static_cast<double>(paramValues_[index]) / FullScale;
}

void TTestPlug::Compile(std::string_view text) noexcept {
    RunOperation([&] {
        // The parser must belong to this thread before `StartFormula` clears it. If that throws,
        // `active_` stays false and `Tick` evaluates nothing.
        StopFormula();
        try {
            StartFormula(text);
            EditorForm->ShowSuccess("Compiled ok");
        } catch (const EParserException& error) {
            EditorForm->ShowError(error.what());
            if (!editorHidden_)
                EditorForm->FocusFormula();
        } catch (...) {
            EditorForm->ShowError("Error compiling expression");
        }
    });
}

// Clearing the flag is not enough by itself: a `Tick` that has already seen it set goes on using
// the parser. The host's lock is what keeps such a tick from overlapping the change.
void TTestPlug::StopFormula() {
    const TProcessingLock lock(Host);
    active_.store(false, std::memory_order_release);
    EditorForm->CancelExecError();
}

void TTestPlug::StartFormula(std::string_view text) {
    parser_.Clear();
    parser_.AddExpression(text);
    // Folding would freeze Rand and the clocks. The first formula, the editor's default, has none of them.
    parser_.Optimize = false;
    // The trial computes masked, like all of ours, but fails where the host's own word would have trapped.
    ClearFPUExceptions();
    // The result is dropped; what counts is whether the evaluation throws or leaves an exception
    // flag set.
    parser_.Evaluate();
    if (UnmaskedFPUExceptions(TCallbackScope::CallersControlWord()) != 0)
        throw EMathError();
    // Comes last, and pairs with the acquiring load in `Tick`: a thread that sees true also sees
    // the finished parser.
    active_.store(true, std::memory_order_release);
}

// Without a formula, or when it fails, the editor is sent zeros while the host keeps its last
// output.
void TTestPlug::Tick() noexcept {
    float level = 0;
    int value = 0;
    if (active_.load(std::memory_order_acquire)) {
        try {
            ClearFPUExceptions();
            // A result of 1.7 is cut to 1 and goes out as `FullScale`; a result of 0.5 goes out as
            // half of it.
            level = ClampToUnit(RoundToSingle(parser_.Evaluate()));
            value = RoundToInt(level * FullScale);
            SetOutValue(0, value);
        } catch (...) {
            ClearFPUExceptions();
            // Switching the formula off means that the failure is posted once and not again at
            // every tick.
            active_.store(false, std::memory_order_release);
            EditorForm->PostExecError();
        }
    }
    if (!editorHidden_ && !displayPaused_)
        EditorForm->PostOutput(level, value);
}

void TTestPlug::SetOutValue(int index, int value) {
    // Storing and comparing are one step, so a `NothingSent` that arrives from another thread
    // either causes a report now or stays for the next tick.
    if (outValues_[index].exchange(value) != value)
        Host.OutputChanged(HostTag, index, value);
}

void TTestPlug::TransferState(ISequentialStream* stream, int save) noexcept {
    if (stream)
        RunOperation([&] { save ? WriteSavedState(*stream, CurrentState()) : LoadState(*stream); });
}

TSavedState TTestPlug::CurrentState() const {
    TSavedState state;
    std::ranges::copy(paramValues_, state.Params.begin());
    // A formula with a typo is worth keeping too.
    state.Formula = parser_.ExpressionCount() > 0 ? parser_.ExpressionText(0) : EditorForm->FormulaEdit->Text();
    // Notes that cannot be fetched stay empty, and the rest of the state is still saved.
    IgnoreFailure([&] { state.Notes = EditorForm->Notes(); });
    state.Page = EditorForm->PageSelect->Value();
    return state;
}

void TTestPlug::LoadState(ISequentialStream& stream) {
    TSavedState state;
    try {
        // Reads the whole record into a local first, so a failure leaves parameters, formula and
        // notes as they were.
        state = ReadSavedState(stream);
    } catch (...) {
        EditorForm->ShowError("Error loading state");
        return;
    }
    std::ranges::copy(state.Params, paramValues_.begin());
    EditorForm->FormulaEdit->SetText(state.Formula);
    IgnoreFailure([&] { EditorForm->SetNotes(state.Notes); });
    // A record without a page leaves the editor on its present one.
    if (state.Page)
        EditorForm->PageSelect->SetValueEx(*state.Page, true);
    EditorForm->SynthPanel->SetHeight(TSynthEditorForm::PanelHeight);

    HostCommand(hdStateRestored);
    // The parameters were only copied above. This carries them to the wheels and the formula's
    // variables, before `Compile` evaluates with them.
    RefreshParams();
    Compile(state.Formula);
}
