/*
 * Writes and reads the controller's state as one unbroken record. The order of the calls is the
 * format, so both functions must go through the fields in the same order.
 */
#include "plugin/SavedState.h"

#include "plugin/StateStream.h"

namespace {

constexpr std::int32_t CurrentVersion = 2;
constexpr std::int32_t FirstVersionWithPage = 2;

} // namespace

void WriteSavedState(ISequentialStream& stream, const TSavedState& state) {
    WriteStateValue(stream, CurrentVersion);
    WriteStateValue(stream, state.Params);
    WriteStateString(stream, state.Formula);
    WriteStateValue<std::uint32_t>(stream, state.Notes.size());
    WriteStateBytes(stream, state.Notes);
    // A state without a page is stored as page 0 and comes back with a page.
    WriteStateValue(stream, state.Page.value_or(0));
}

TSavedState ReadSavedState(ISequentialStream& stream) {
    TSavedState state;
    const auto version = ReadStateValue<std::int32_t>(stream);
    state.Params = ReadStateValue<decltype(state.Params)>(stream);
    state.Formula = ReadStateString(stream);
    state.Notes = ReadStateBytes(stream, ReadStateValue<std::uint32_t>(stream));
    // `ReadAvailable` reports a short read instead of throwing, so a record that ends here merely
    // has no page.
    if (std::uint8_t page = 0; version >= FirstVersionWithPage && ReadAvailable(stream, &page, 1) == 1)
        state.Page = page;
    return state;
}
