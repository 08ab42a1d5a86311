/*
 * Expands run-length data into a bitmap through a cursor that starts at the bottom left and
 * climbs. `Decode` takes the data in pairs, which are either a repeated run or a 0 with an escape
 * or a literal length. Both kinds of run write through `Put`, while `Move` shifts the cursor.
 */
#include "bitmaps/RunLength.h"

#include <algorithm>

namespace {

/// What follows a count of 0. Any higher value is the length of a literal run.
enum TEscape { EndOfLine, EndOfData, Delta };

template <int BitCount>
class TRunLengthDecoder {
public:
    TRunLengthDecoder(std::span<const std::uint8_t> data, const TPixelView& target) : data_(data), target_(target) {}

    void Decode() {
        while (data_.size() >= 2 && line_ < target_.Height) {
            const auto pair = Take(2);
            if (pair[0] > 0)
                PutRepeated(pair[0], pair[1]);
            else if (pair[1] == EndOfLine)
                Move(-x_, 1);
            else if (pair[1] == EndOfData)
                return;
            else if (pair[1] != Delta)
                PutLiteral(pair[1]);
            else if (const auto step = Take(2); step.size() == 2)
                Move(step[0], step[1]);
        }
    }

private:
    static constexpr int PixelsPerByte = 8 / BitCount;

    /// The next bytes, or as many of them as there are.
    std::span<const std::uint8_t> Take(std::size_t count) {
        const auto bytes = data_.first(std::min(count, data_.size()));
        data_ = data_.subspan(bytes.size());
        return bytes;
    }

    void Move(int columns, int lines) {
        // Steps are cut at the right and top edges, so the cursor can reach an edge but not pass
        // it. The negative step of a line end goes through unchanged.
        x_ += std::min(columns, target_.Width - x_);
        line_ += std::min(lines, target_.Height - line_);
    }

    void Put(int index) {
        if (x_ < target_.Width)
            WriteIndex(target_.ScanLine(line_), BitCount, x_++, index);
    }

    void PutRepeated(int count, std::uint8_t pattern) {
        // With 4 bits the two halves of the byte alternate, high one first: 5A gives 5, A, 5.
        for (int i = 0; i < count; ++i)
            Put(ReadIndex(&pattern, BitCount, i % PixelsPerByte));
    }

    void PutLiteral(int count) {
        // Literal runs are padded to 16 bits: 5 pixels of 4 bits take 20 bits, hence 4 bytes.
        const int paddedSize = (count * BitCount + 15) / 16 * 2;
        const auto bytes = Take(paddedSize);
        const int present = std::min(count, static_cast<int>(bytes.size()) * PixelsPerByte);
        for (int i = 0; i < present; ++i)
            Put(ReadIndex(bytes.data(), BitCount, i));
    }

    std::span<const std::uint8_t> data_;
    const TPixelView& target_;
    int x_ = 0;
    int line_ = 0;
};

} // namespace

void DecodeRLE8(std::span<const std::uint8_t> data, const TPixelView& target) {
    TRunLengthDecoder<8>(data, target).Decode();
}

void DecodeRLE4(std::span<const std::uint8_t> data, const TPixelView& target) {
    TRunLengthDecoder<4>(data, target).Decode();
}
