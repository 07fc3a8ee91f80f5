// A bounds-checked little-endian reader over a span of bytes. Every read tests the bytes that
// remain before it touches them; a read that does not fit returns nothing and moves nothing.
// The reader does not own the bytes; it is used on one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace quarnel {

class ByteReader {
  public:
    ByteReader() = default;
    explicit ByteReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    std::size_t size() const { return bytes_.size(); }
    std::size_t pos() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }

    // Moves to an absolute position; false (and no move) beyond the end.
    bool seek(std::size_t pos) {
        if (pos > bytes_.size()) return false;
        pos_ = pos;
        return true;
    }
    bool skip(std::size_t n) {
        if (n > remaining()) return false;
        pos_ += n;
        return true;
    }

    std::optional<std::span<const std::byte>> bytes(std::size_t n) {
        if (n > remaining()) return std::nullopt;
        const auto out = bytes_.subspan(pos_, n);
        pos_ += n;
        return out;
    }

    std::optional<std::uint16_t> u16le() { return unsigned_le<std::uint16_t>(); }
    std::optional<std::uint32_t> u32le() { return unsigned_le<std::uint32_t>(); }
    std::optional<std::uint64_t> u64le() { return unsigned_le<std::uint64_t>(); }
    std::optional<std::int32_t> i32le() {
        const auto v = u32le();
        if (!v) return std::nullopt;
        return static_cast<std::int32_t>(*v);
    }
    std::optional<std::int64_t> i64le() {
        const auto v = u64le();
        if (!v) return std::nullopt;
        return static_cast<std::int64_t>(*v);
    }

  private:
    template <typename T>
    std::optional<T> unsigned_le() {
        if (sizeof(T) > remaining()) return std::nullopt;
        T value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            value |= static_cast<T>(static_cast<T>(bytes_[pos_ + i]) << (8 * i));
        }
        pos_ += sizeof(T);
        return value;
    }

    std::span<const std::byte> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace quarnel
