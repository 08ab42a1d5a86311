/*
 * Exercises the length-prefixed strings of the saved state over in-memory streams that deliver
 * small pieces, report no counts or fail. Memory in use is sampled during reads, which bounds what
 * a false length may cost.
 */
#include "plugin/StateStream.h"

#include "harness/Allocations.h"
#include "host/HostStream.h"
#include "runtime/Exceptions.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

/// Never reports a count, and answers as it is told to.
struct TTaciturnStream : THostStream {
    using THostStream::THostStream;

    HRESULT __stdcall Read(void* buffer, ULONG count, ULONG*) override {
        MostInUse = std::max(MostInUse, BytesInUse());
        // The caller's count is left untouched. Or-ing in E_FAIL sets the sign bit, so the call
        // fails even if the bytes were moved.
        return Answer | THostStream::Read(buffer, count, nullptr);
    }
    HRESULT __stdcall Write(const void* buffer, ULONG count, ULONG*) override {
        return Answer | THostStream::Write(buffer, count, nullptr);
    }

    HRESULT Answer = S_OK;
    std::size_t MostInUse = 0;
};

} // namespace

TEST(StateString, TakesALongLengthFrom255BytesOnHoweverSmallThePieces) {
    // 255 is the first length to need the marker 0xFF and four little-endian bytes; 10,000 is
    // 0x2710, hence 10 27 00 00.
    const std::pair<std::size_t, std::string> cases[] = {
        {0, "\0"s}, {254, "\xFE"}, {255, "\xFF\xFF\0\0\0"s}, {10'000, "\xFF\x10\x27\0\0"s}};
    for (const auto& [length, prefix] : cases) {
        std::string text;
        while (text.size() < length)
            text += static_cast<char>('a' + text.size() % 23);
        THostStream stream;
        stream.MaxPiece = 3;
        WriteStateString(stream, text);
        EXPECT_EQ(stream.Bytes, prefix + text);
        EXPECT_EQ(ReadStateString(stream), text);
    }
}

TEST(StateString, LosesOnlyTheControlCharactersAtItsEnd) {
    // The literal is split because the a would count as another hex digit. Of the seven bytes the
    // last three, CR, LF and zero, are dropped, while the inner tab and 0xE9 stay.
    THostStream stream("\x07"
                       "a\tb\xE9\r\n\0"s);
    EXPECT_EQ(ReadStateString(stream), "a\tb\xE9");
}

TEST(StateString, WorksWithAStreamThatReportsNoCountsUntilThatFails) {
    TTaciturnStream stream;
    WriteStateString(stream, "one");
    WriteStateString(stream, "two");
    EXPECT_EQ(ReadStateString(stream), "one");
    stream.Answer = E_FAIL;
    EXPECT_THROW(ReadStateString(stream), EReadError);
    EXPECT_THROW(WriteStateString(stream, "three"), EWriteError);
}

TEST(StateString, ADamagedLengthCostsNoMemory) {
    for (const std::string& length : {"\0\0\0\x08"s, "\xFF\xFF\xFF\xFF"s}) {
        TTaciturnStream stream("\xFF" + length + std::string(10'000, 'x'));
        // Taken once the stream exists, so its own 10,000 bytes are not counted against the read.
        // The lengths claim 128 MiB and nearly 4 GiB.
        const std::size_t before = BytesInUse();
        EXPECT_THROW(ReadStateString(stream), EReadError);
        EXPECT_LT(stream.MostInUse, before + 20'000);
    }
}
