#pragma once

/// The frame that Windows draws round a form or an edit field.
enum class TBorderStyle { bsNone, bsSingle, bsSizeable };

constexpr const char* EnumNames(TBorderStyle) {
    return "bsNone bsSingle bsSizeable";
}
