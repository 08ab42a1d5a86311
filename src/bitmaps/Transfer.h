#pragma once

#include "bitmaps/PixelView.h"

#include <algorithm>

/// A block of pixels on its way between bitmaps, cut down to what lies inside all of them.
/// A bitmap's `corner` is where the uncut block has its top-left corner in that bitmap.
class TTransfer {
public:
    TTransfer(std::int64_t width, std::int64_t height) : right_(width), bottom_(height) {}
    explicit TTransfer(const TRect& rect)
        : TTransfer(std::int64_t{rect.Right} - rect.Left, std::int64_t{rect.Bottom} - rect.Top) {}

    /// False once nothing is left. Until then, the other members have a meaning.
    bool ClipTo(const TDIBLayout& bitmap, TPoint corner) {
        left_ = std::max(left_, -std::int64_t{corner.X});
        top_ = std::max(top_, -std::int64_t{corner.Y});
        right_ = std::min(right_, std::int64_t{bitmap.Width} - corner.X);
        bottom_ = std::min(bottom_, std::int64_t{bitmap.Height} - corner.Y);
        return left_ < right_ && top_ < bottom_;
    }

    int Width() const { return static_cast<int>(right_ - left_); }
    int Height() const { return static_cast<int>(bottom_ - top_); }
    /// Where what is left begins.
    TPoint Start(TPoint corner) const {
        return {static_cast<int>(corner.X + left_), static_cast<int>(corner.Y + top_)};
    }

    /// Row `y` of what is left, in a bitmap of at least 8 bits that it has been clipped to.
    std::uint8_t* Row(const TPixelView& bitmap, TPoint corner, int y) const {
        const TPoint start = Start(corner);
        return bitmap.Row(start.Y + y) + start.X * (bitmap.BitCount / 8);
    }

private:
    std::int64_t left_ = 0;
    std::int64_t top_ = 0;
    std::int64_t right_;
    std::int64_t bottom_;
};
