/*
 * Checks bound events, weak references, rounding, byte strings and streams, mainly at their
 * limits. Numbers pass through the streams in little-endian order, and a read that cannot be
 * completed throws.
 */
#include "runtime/ByteStrings.h"
#include "runtime/Event.h"
#include "runtime/Exceptions.h"
#include "runtime/Object.h"
#include "runtime/Rounding.h"
#include "runtime/Streams.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

struct TCounter : TObject {
    void Add(int amount) { Total += amount; }
    void Subtract(int amount) noexcept { Total -= amount; }
    int Total = 0;
};

TEST(Event, ComparesByHandlerAndObject) {
    TCounter first, second;
    const TEvent<int> add = Bind<&TCounter::Add>(&first);
    add(5);
    // An event bound to nothing does nothing when called.
    TEvent<int>()(5);

    EXPECT_EQ(first.Total, 5);
    EXPECT_TRUE(add == Bind<&TCounter::Add>(&first));
    EXPECT_FALSE(add == Bind<&TCounter::Add>(&second));
    // Code identifies the method alone, whereas equality also needs the same object.
    EXPECT_EQ(add.Code(), Bind<&TCounter::Add>(&second).Code());
    EXPECT_NE(add.Code(), Bind<&TCounter::Subtract>(&first).Code());
}

TEST(Weak, EveryWatcherIsClearedWhicheverLeftBefore) {
    auto dying = std::make_unique<TCounter>();
    TCounter survivor;
    const TWeak first(dying.get());
    auto middle = std::make_unique<TWeak<TCounter>>(first);
    TWeak<TCounter> moved = first;
    const TWeak<TCounter> last = first;

    // One watcher leaves from among the others and one turns to another object. The remaining two
    // must still be found and cleared when the object dies.
    middle.reset();
    moved = &survivor;
    EXPECT_EQ(last.Get(), dying.get());
    dying.reset();

    EXPECT_FALSE(first);
    EXPECT_FALSE(last);
    EXPECT_EQ(moved.Get(), &survivor);
}

TEST(Rounding, TiesGoToEvenAndNonsenseToTheSmallestInteger) {
    constexpr std::int32_t smallest = std::numeric_limits<std::int32_t>::min();
    const std::pair<double, std::int32_t> cases[] = {{0.5, 0},   {1.5, 2},        {2.5, 2},
                                                     {-2.5, -2}, {3e9, smallest}, {NAN, smallest}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    EXPECT_EQ(RoundToInt64(3e9), 3'000'000'000);
    // The L constants make the sums long double. 2^-30 is too small for the 23 fraction bits of a
    // float and 2^-60 for the 52 of a double, so a difference other than 0 would mean that extra
    // precision survived.
    EXPECT_EQ(RoundToSingle(1 + 0x1p-30L) - 1, 0);
    EXPECT_EQ(RoundToDouble(1 + 0x1p-60L) - 1, 0);
}

TEST(ByteStrings, KnowOnlyAsciiLettersAndWholeNumbers) {
    // { and ` are the neighbours of a to z, as [ and @ are of A to Z, so a range that is off by
    // one shows.
    EXPECT_EQ(UpperCase("az{`\xE9"), "AZ{`\xE9");
    EXPECT_EQ(LowerCase("AZ[@\xC9"), "az[@\xC9");
    EXPECT_EQ(ParseInteger<int>("-12"), -12);
    for (const char* text : {"", "12x", "2147483648"})
        EXPECT_FALSE(ParseInteger<int>(text)) << text;
}

TEST(MemoryStream, NeverWritesToBorrowedBytes) {
    const std::array<std::uint8_t, 3> borrowed = {1, 2, 3};
    TMemoryStream stream(borrowed);
    stream.SetPosition(2);
    // The bytes 04 05 at offset 2 replace the 3 and add a fourth byte, so the stream must go on
    // with memory of its own.
    stream.WriteValue<std::uint16_t>(0x0504);

    stream.SetPosition(0);
    EXPECT_EQ(stream.ReadValue<std::uint32_t>(), 0x05040201u);
    EXPECT_EQ(borrowed[2], 3);
    stream.SetPosition(99);
    EXPECT_THROW(stream.ReadValue<char>(), EReadError);
}

TEST(FileStream, ReadsBackWhatWasWrittenAndNoMore) {
    const std::string name = "FileStreamTest.tmp";
    // The temporary closes the file at the end of the statement. The bytes 0A 1A 0D 0A contain
    // line ends and Ctrl-Z, which text mode could alter; 1A 0D from offset 1 read as 0x0D1A.
    TFileStream(name, fmCreate).WriteValue<std::uint32_t>(0x0A0D1A0A);
    {
        TFileStream file(name);
        file.SetPosition(1);
        EXPECT_EQ(file.ReadValue<std::uint16_t>(), 0x0D1A);
        EXPECT_EQ(file.Remaining(), 1u);
        EXPECT_THROW(file.ReadValue<std::uint16_t>(), EReadError);
    }
    std::remove(name.c_str());
    EXPECT_THROW(TFileStream{name}, EFOpenError);
}

} // namespace
