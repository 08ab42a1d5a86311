/*
 * Moves bytes between callers' buffers and either memory or a C file. Both streams keep their
 * position at or before the end, so `Remaining` cannot wrap below zero, and reads are cut to what
 * is left. `ReadBuffer` turns such a short read into an exception.
 */
#include "runtime/Streams.h"

#include "runtime/Exceptions.h"

#include <algorithm>

void TStream::ReadBuffer(void* buffer, std::size_t count) {
    if (Read(buffer, count) != count)
        throw EReadError();
}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
    count = std::min(count, bytes_.size() - position_);
    std::copy_n(bytes_.data() + position_, count, static_cast<std::uint8_t*>(buffer));
    position_ += count;
    return count;
}

void TMemoryStream::Write(const void* buffer, std::size_t count) {
    // Different pointers mean that the bytes are still borrowed, so they are copied before
    // anything changes.
    if (bytes_.data() != owned_.data())
        owned_.assign(bytes_.begin(), bytes_.end());
    // Size 10, position 4 and 3 bytes stay at 10; position 8 and 5 bytes grow to 13.
    owned_.resize(std::max(owned_.size(), position_ + count));
    // Resizing may move the storage, so the view must be taken again.
    bytes_ = owned_;
    std::copy_n(static_cast<const std::uint8_t*>(buffer), count, owned_.data() + position_);
    position_ += count;
}

void TMemoryStream::SetPosition(std::uint64_t position) {
    position_ = static_cast<std::size_t>(std::min(position, Size()));
}

TFileStream::TFileStream(const std::string& fileName, TFileMode mode)
    : file_(std::fopen(fileName.c_str(), mode == fmCreate ? "wb" : "rb")) {
    // A failed open, seek or tell all end as -1, so one test covers them.
    const long size = file_ && std::fseek(file_.get(), 0, SEEK_END) == 0 ? std::ftell(file_.get()) : -1;
    if (size < 0)
        throw EFOpenError(fileName);
    size_ = size;
    std::rewind(file_.get());
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, Remaining()));
    count = count > 0 ? std::fread(buffer, 1, count, file_.get()) : 0;
    position_ += count;
    return count;
}

void TFileStream::Write(const void* buffer, std::size_t count) {
    // Flushing here makes a full disk an exception now, and not a silent loss when the file closes.
    if (count > 0 && (std::fwrite(buffer, 1, count, file_.get()) != count || std::fflush(file_.get()) != 0))
        throw EWriteError();
    position_ += count;
    size_ = std::max(size_, position_);
}

void TFileStream::SetPosition(std::uint64_t position) {
    position_ = std::min(position, size_);
    std::fseek(file_.get(), static_cast<long>(position_), SEEK_SET);
}
