/*
 * Saves and reloads the plug-in's state and checks the bytes, the editor, the output and what the
 * host is told. A record is encoded, sometimes damaged or cut short, and handed over through
 * LoadState, or through TransferState with a stream whose manners the test chooses. The result is
 * read back by saving again or from the editor and Tick. Loads within a test share one instance,
 * so what an earlier load left behind is often part of the next check.
 */
#include "host/HostStream.h"
#include "plugin/PlugTest.h"

using namespace std::string_literals;

using SavedState = TPlugTest;

namespace {

// 70000 lies above FullScale, which is 0x10000, and -5 below zero, so a load that clamped the
// parameters would show. With a = 100 the formula gives 200.
const TStateRecord Sample{.Params = {100, 70000, -5}, .Formula = "a*2", .Notes = RichText("Remember"), .Page = 1};

/// Answers S_FALSE to the read that reaches the end of its bytes, and reports taking nothing of what it takes.
struct TCountedStream : THostStream {
    using THostStream::THostStream;

    HRESULT __stdcall Read(void* buffer, ULONG count, ULONG* read) override {
        const HRESULT result = THostStream::Read(buffer, count, read);
        return Position == Bytes.size() ? S_FALSE : result;
    }
    HRESULT __stdcall Write(const void* buffer, ULONG count, ULONG* written) override {
        const HRESULT result = THostStream::Write(buffer, count, written);
        *written = 0;
        return result;
    }
};

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

TEST_F(SavedState, HasAFixedLayout) {
    Instance->SetParam(1, 0x0102);
    Instance->SetParam(2, FullScale);
    Editor().PageSelect->SetValue(1);
    const std::string notes = Editor().Notes();
    const std::uint32_t size = notes.size();
    EXPECT_TRUE(notes.starts_with("{\\rtf"));
    // Little-endian fields in order: version 2, three parameters, the formula behind a one-byte
    // length, the notes behind a four-byte one, and the page. The s suffix covers the joined
    // literals and keeps their zero bytes.
    EXPECT_EQ(Instance->SaveState(), "\2\0\0\0"
                                     "\0\0\0\0"
                                     "\2\1\0\0"
                                     "\0\0\1\0"
                                     "\5a+b+c"s +
                                         std::string(reinterpret_cast<const char*>(&size), 4) + notes + "\1");
}

TEST_F(SavedState, KeepsTheRunningFormulaOrElseWhatWasTyped) {
    Enter("Rand()*A");
    Editor().FormulaEdit->SetText("not compiled yet");
    EXPECT_EQ(State().Formula, "Rand*A");

    Enter("Rand()*(a");
    const std::string message = ErrorLine();
    const std::string saved = Instance->SaveState();
    // Replaces both text and message, so finding the old ones again below must be the work of the
    // load.
    Enter("1");
    Instance->LoadState(saved);
    EXPECT_EQ(Editor().FormulaEdit->Text(), "Rand()*(a");
    EXPECT_EQ(ErrorLine(), message);
    EXPECT_EQ(Tick(), std::nullopt);
}

TEST_F(SavedState, LoadsEverythingFromSmallPiecesAndReadsNoFurther) {
    THostStream stream(Sample.Encode() + "the host's own");
    stream.MaxPiece = 3;
    Plug().TransferState(&stream, false);

    // The host may keep data of its own behind the state, so reading must end exactly with the
    // record.
    EXPECT_EQ(stream.Position, Sample.Encode().size());
    EXPECT_EQ(State().Params, Sample.Params);
    EXPECT_EQ(Editor().Wheel_a->Value(), 100);
    EXPECT_EQ(Editor().FormulaEdit->Text(), "a*2");
    EXPECT_TRUE(Contains(State().Notes, "Remember"));
    EXPECT_FALSE(Editor().InfoEdit->Visible());
    EXPECT_EQ(Tick(), 200);
    EXPECT_EQ(TakeCommands(hdStateRestored).size(), 1u);
    EXPECT_TRUE(Calls.Take(ckParamChanged).empty());
}

TEST_F(SavedState, ACountOfAllTheBytesMakesAReadWholeAndASuccessCodeAWrite) {
    TCountedStream saved;
    Plug().TransferState(&saved, true);
    EXPECT_EQ(saved.Bytes, Instance->SaveState());

    for (const int version : {1, 2}) {
        SCOPED_TRACE(version);
        Instance->LoadState(TStateRecord{.Formula = "1"}.Encode());
        TStateRecord record = Sample;
        record.Version = version;
        TCountedStream stream(record.Encode());
        Plug().TransferState(&stream, false);
        EXPECT_EQ(ErrorLine(), "Compiled ok");
        EXPECT_EQ(State().Formula, "a*2");
        EXPECT_EQ(State().Page, version == 2 ? 1 : 0);
    }
}

TEST_F(SavedState, TheVersionDecidesOnlyWhetherThereIsAPage) {
    const auto pageAfter = [&](int version, const std::string& ending) {
        std::string bytes = TStateRecord{.Version = 1, .Formula = "0.5"}.Encode() + ending;
        bytes[0] = static_cast<char>(version);
        Instance->LoadState(bytes);
        EXPECT_EQ(ErrorLine(), "Compiled ok");
        return State().Page;
    };
    EXPECT_EQ(pageAfter(1, "\1"), 0);
    // A byte of 200 comes out as page 1. The last call needs the instance to stand on page 1
    // beforehand, or a stored zero would prove nothing.
    EXPECT_EQ(pageAfter(3, "\xC8"), 1);
    EXPECT_EQ(pageAfter(2, ""), 1);
    EXPECT_EQ(pageAfter(2, "\0"s), 0);
}

TEST_F(SavedState, ADamagedRecordChangesNothing) {
    const std::string whole = Sample.Encode();
    // Byte 16, after the version and three parameters, is the formula's length. 0xFF there makes
    // the next four bytes the length: a, *, 2 and the first byte of the notes' length, at least
    // 0x322A61. Bytes 20 to 23 are the notes' length, here 0xFFFFFFFE.
    std::vector<std::string> damaged = {std::string(whole).replace(16, 1, "\xFF"),
                                        std::string(whole).replace(20, 4, "\xFE\xFF\xFF\xFF")};
    // Stops before the record that lacks only its page byte, since that one loads.
    for (std::size_t length = 0; length < whole.size() - 1; ++length)
        damaged.push_back(whole.substr(0, length));

    Instance->SetParam(1, 7);
    const TStateRecord before = State();
    for (const std::string& bytes : damaged) {
        // Clears the previous round's message, which would otherwise satisfy the check.
        Editor().ShowSuccess("");
        Instance->LoadState(bytes);
        ASSERT_EQ(ErrorLine(), "Error loading state") << bytes.size();
        ASSERT_EQ(State(), before) << bytes.size();
    }
    EXPECT_EQ(Editor().ErrorLabel->Font().Color, Red);
    EXPECT_TRUE(TakeCommands(hdStateRestored).empty());
    EXPECT_EQ(Tick(), 7);
}

TEST_F(SavedState, UnreadableOrEmptyNotesDoNotStopTheRest) {
    int output = 0;
    for (const std::string& notes : {"{\\rtf1 {{\\'zz\\bin99 \xFF"s, "\0\1\2"s, ""s}) {
        // Gives the second load something to replace: a leftover Remember or page 1 would mean
        // that it stopped early.
        Instance->LoadState(Sample.Encode());
        Instance->LoadState(TStateRecord{.Params = {++output}, .Formula = "a", .Notes = notes}.Encode());
        EXPECT_EQ(Tick(), output);
        EXPECT_EQ(State().Page, 0);
        EXPECT_FALSE(Contains(State().Notes, "Remember"));
    }
}

TEST_F(SavedState, LongTextsSurviveWhateverHappensToTheWindow) {
    // The dangling plus keeps this from compiling, so the spaces are saved as typed. Both texts
    // exceed 65,535 bytes, and their endings reveal a cut.
    const std::string formula = "a" + std::string(70'000, ' ') + "+";
    std::string notes;
    while (notes.size() < 70'000)
        notes += "Note " + std::to_string(notes.size()) + " on this very long page of them all.\\par ";
    Instance->LoadState(TStateRecord{.Formula = formula, .Notes = RichText(notes + "Finis")}.Encode());
    const auto intact = [&] { return State().Formula == formula && Contains(State().Notes, "Finis"); };

    Instance->ShowEditor(Window.Handle());
    EXPECT_TRUE(intact());
    Instance->ShowEditor(nullptr);
    EXPECT_TRUE(intact());

    // Destroying a parent window destroys its children too, so the texts must outlive the edit
    // controls without a ShowEditor(nullptr) beforehand.
    HWND doomed = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    Instance->ShowEditor(doomed);
    DestroyWindow(doomed);
    EXPECT_TRUE(intact());
    Instance->LoadState(Instance->SaveState());
    Window.Show(*Instance);
    EXPECT_TRUE(intact());
    EXPECT_TRUE(IsWindowVisible(Editor().InfoEdit->ExistingHandle()));
}
