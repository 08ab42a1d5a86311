#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

/// A sequence of bytes of known size, read and written at a position.
class TStream {
public:
    virtual ~TStream() = default;

    /// Returns the number of bytes read, which is less than `count` only at the end of the stream.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    /// Writes all the bytes or throws `EWriteError`.
    virtual void Write(const void* buffer, std::size_t count) = 0;

    virtual std::uint64_t Size() const = 0;
    virtual std::uint64_t Position() const = 0;
    /// A position beyond the end becomes the end.
    virtual void SetPosition(std::uint64_t position) = 0;

    std::uint64_t Remaining() const { return Size() - Position(); }

    /// Reads all the bytes or throws `EReadError`.
    void ReadBuffer(void* buffer, std::size_t count);

    template <class T>
    T ReadValue() {
        static_assert(std::is_trivially_copyable_v<T>);
        T value;
        ReadBuffer(&value, sizeof value);
        return value;
    }

    template <class T>
    void WriteValue(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Write(&value, sizeof value);
    }
};

/// A stream in memory. It either owns its bytes or, until the first write, only looks at someone else's.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    /// The bytes must outlive the stream. They are never changed.
    explicit TMemoryStream(std::span<const std::uint8_t> borrowed) : bytes_(borrowed) {}
    TMemoryStream(const TMemoryStream&) = delete;
    TMemoryStream& operator=(const TMemoryStream&) = delete;

    std::size_t Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;
    std::uint64_t Size() const override { return bytes_.size(); }
    std::uint64_t Position() const override { return position_; }
    void SetPosition(std::uint64_t position) override;

    /// The whole content, valid until the next write.
    std::span<const std::uint8_t> Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> owned_;
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

enum TFileMode { fmOpenRead, fmCreate };

class TFileStream : public TStream {
public:
    /// Throws `EFOpenError`.
    explicit TFileStream(const std::string& fileName, TFileMode mode = fmOpenRead);

    std::size_t Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;
    std::uint64_t Size() const override { return size_; }
    std::uint64_t Position() const override { return position_; }
    void SetPosition(std::uint64_t position) override;

private:
    struct TCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::unique_ptr<std::FILE, TCloser> file_;
    std::uint64_t size_ = 0;
    std::uint64_t position_ = 0;
};
