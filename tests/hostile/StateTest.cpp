/*
 * Loads whole, cut and senseless records into a running instance, then looks at its output, its
 * saved state and its heap. A refused record must leave the old state as it was, while a whole one
 * is taken even if its formula or notes make no sense. Parameter a is set to 7 first, so an output
 * of 7 shows that the old formula still runs.
 */
#include "host/HostStream.h"
#include "hostile/HostileTest.h"

namespace {

constexpr std::size_t Megabyte = 1 << 20;

/// Its formula is long enough to have a length of five bytes.
const TStateRecord Song{.Params = {1, 20, 300},
                        .Formula = "a+b" + std::string(300, ' ') + "+c",
                        .Notes = RichText("Second verse"),
                        .Page = 1};
// With the parameters 1, 20 and 300, a+b+c gives 321.
constexpr int SongOutput = 321;

class DamagedState : public THostileTest {
protected:
    DamagedState() {
        Instance->SetParam(0, 7);
        Open(*Instance);
    }

    /// The bytes are refused, and the formula from before goes on running.
    void ExpectRefused(const std::string& bytes) {
        const TStateRecord before = State();
        Instance->LoadState(bytes);
        // A refusal changes no value, so the output is asked for again to have one to compare.
        Instance->Command(hcResendOutput);
        EXPECT_EQ(Tick(), 7) << bytes.size();
        EXPECT_TRUE(State() == before) << bytes.size();
        EXPECT_TRUE(TakeCommands(hdStateRestored).empty()) << bytes.size();
    }
};

} // namespace

TEST_F(DamagedState, CutAtAnyLengthItChangesNothingUnlessOnlyThePageIsMissing) {
    const std::string whole = Song.Encode();
    // Stops short of the record that lacks just its last byte, the page: that one is accepted, and
    // is loaded below.
    for (std::size_t length = 0; length < whole.size() - 1 && !HasFailure(); ++length)
        ExpectRefused(whole.substr(0, length));
    EXPECT_TRUE(ErrorLineIsRed());

    Instance->LoadState(whole.substr(0, whole.size() - 1));
    EXPECT_EQ(Tick(), SongOutput);
}

TEST_F(DamagedState, NoiseChangesNothingAndIsNotKept) {
    const std::string noise = Noise(Megabyte);
    // The last two promise a little more than there is, so all of it gets read.
    const std::string longFormula = TStateRecord{.Formula = noise}.Encode();
    const std::string longNotes = TStateRecord{.Notes = noise}.Encode();
    ExpectRefused(""); // The error line takes a little.
    const std::size_t bytesInUse = Heap->BytesInUse();
    // The noise fills a megabyte by itself. The encoded records are longer by their other fields,
    // so the cut takes away the end of what their lengths announce.
    for (const std::string& bytes : {noise, longFormula, longNotes})
        ExpectRefused(bytes.substr(0, Megabyte));
    EXPECT_EQ(Heap->BytesInUse(), bytesInUse);
}

TEST_F(DamagedState, AStreamThatMovesSeventeenBytesAtATimeLosesNone) {
    THostStream source(Song.Encode());
    THostStream target;
    source.MaxPiece = target.MaxPiece = 17;
    Instance->Plug().TransferState(&source, false);
    Instance->Plug().TransferState(&target, true);

    EXPECT_EQ(Tick(), SongOutput);
    TStateRecord saved = TStateRecord::Decode(target.Bytes);
    // The notes need not come back byte for byte, so they are searched for their text and then
    // replaced, which lets the next line compare the other fields.
    EXPECT_NE(std::exchange(saved.Notes, Song.Notes).find("Second verse"), std::string::npos);
    EXPECT_EQ(saved, Song);
}

TEST_F(DamagedState, NonsenseInAWholeRecordCostsNoFormula) {
    const auto nested = [](char open, const std::string& core, char close, std::size_t depth) {
        return std::string(depth, open) + core + std::string(depth, close);
    };
    const struct {
        std::string Formula;
        std::string Notes;
        std::optional<int> Output;
    } cases[] = {
        {std::string(40'000, '('), "", std::nullopt},
        {nested('(', "a", ')', 5'000), "", 1},
        {"a*2", Noise(5'000), 2},
        {"a*3", RichText(nested('{', "As deep as can be read", '}', 31)), 3},
        {"a*4", RichText(nested('{', "Deeper", '}', 32)), 4},
        {"a*5", RichText(std::string(Megabyte, '{')), 5},
    };
    // With a at 1, a*3 gives 3 and a*4 gives 4, so a result left from the case before would show.
    // The unclosed parentheses give no output.
    for (const auto& [formula, notes, output] : cases) {
        Instance->LoadState(TStateRecord{.Params = {1}, .Formula = formula, .Notes = notes}.Encode());
        PumpMessages();
        EXPECT_EQ(Tick(), output);
        EXPECT_TRUE(State().Formula == formula) << formula.substr(0, 10);
    }
}

TEST_F(DamagedState, AParagraphTooLongToWrapInGoodTimeIsKeptOnOneLine) {
    HWND page = FindWindowExA(Instance->Plug().EditorHandle, nullptr, "RichEdit20W", nullptr);
    for (const auto& [length, wrapped] : {std::pair(70'000u, false), std::pair(500u, true)}) {
        std::string paragraph;
        // Adds five characters at a time: 500 make 100 words, and 70,000 make 14,000.
        while (paragraph.size() < length)
            paragraph += "word ";
        Instance->LoadState(TStateRecord{.Formula = "a", .Notes = RichText(paragraph)}.Encode());
        PumpMessages();
        EXPECT_EQ(SendMessageA(page, EM_GETLINECOUNT, 0, 0) > 1, wrapped);
        EXPECT_NE(State().Notes.find(paragraph), std::string::npos);
    }
}
