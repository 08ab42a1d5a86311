#pragma once

/// Which way a bar or a meter runs.
enum TTrackBarOrientation { trHorizontal, trVertical };

constexpr const char* EnumNames(TTrackBarOrientation) {
    return "trHorizontal trVertical";
}
