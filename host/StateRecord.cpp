/*
 * Converts between a saved state's bytes and a TStateRecord. Decode works from front to back, with
 * Take and TakeBytes cutting each field off the view they are given. Encode writes the same fields
 * in the same order, so a change to one needs the other.
 */
#include "host/StateRecord.h"

#include "runtime/Exceptions.h"

#include <cstring>

namespace {

constexpr std::uint8_t LongFormulaMark = 255;

std::string_view TakeBytes(std::string_view& bytes, std::size_t count) {
    if (count > bytes.size())
        throw EReadError();
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

template <class T>
T Take(std::string_view& bytes) {
    T value;
    std::memcpy(&value, TakeBytes(bytes, sizeof value).data(), sizeof value);
    return value;
}

template <class T>
std::string BytesOf(T value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

} // namespace

TStateRecord TStateRecord::Decode(std::string_view bytes) {
    TStateRecord state;
    state.Version = Take<std::int32_t>(bytes);
    state.Params = Take<decltype(Params)>(bytes);
    const auto shortLength = Take<std::uint8_t>(bytes);
    // The length is taken before TakeBytes runs, and bytes is passed by reference, so the text
    // begins right after its length.
    state.Formula = TakeBytes(bytes, shortLength == LongFormulaMark ? Take<std::uint32_t>(bytes) : shortLength);
    state.Notes = TakeBytes(bytes, Take<std::uint32_t>(bytes));
    if (state.Version >= 2)
        state.Page = Take<std::uint8_t>(bytes);
    return state;
}

std::string TStateRecord::Encode() const {
    // 254 characters need one length byte, 254; 255 characters need five, the mark and then a
    // 32-bit 255.
    const std::string length = Formula.size() < LongFormulaMark
                                   ? BytesOf<std::uint8_t>(Formula.size())
                                   : BytesOf(LongFormulaMark) + BytesOf<std::uint32_t>(Formula.size());
    return BytesOf(Version) + BytesOf(Params) + length + Formula + BytesOf<std::uint32_t>(Notes.size()) + Notes +
           (Version >= 2 ? BytesOf(Page) : "");
}
