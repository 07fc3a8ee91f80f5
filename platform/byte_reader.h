// A bounds-checked little-endian reader over bytes it does not own, used on one thread at a time.
// Reads are chained: each one tests the bytes that remain before it touches them and answers
// whether it read. A read that does not fit moves nothing, leaves its output as it was and marks
// the reader failed; once failed, every later read and seek fails too, so a chain of reads can be
// checked once at its end or read by read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

class ByteReader {
  public:
    ByteReader() = default;
    explicit ByteReader(std::span<const std::byte> bytes) : bytes_(bytes) {}
    explicit ByteReader(std::string_view bytes)
        : bytes_(std::as_bytes(std::span(bytes.data(), bytes.size()))) {}

    std::size_t size() const { return bytes_.size(); }
    std::size_t pos() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    bool failed() const { return failed_; }

    // Moves to an absolute position; the end itself is a valid position.
    bool seek(std::size_t pos) {
        if (failed_ || pos > bytes_.size()) return fail();
        pos_ = pos;
        return true;
    }
    bool skip(std::size_t n) {
        if (failed_ || n > remaining()) return fail();
        pos_ += n;
        return true;
    }

    // The next n bytes, as a view into the bytes read.
    bool bytes(std::size_t n, std::span<const std::byte>& out) {
        if (failed_ || n > remaining()) return fail();
        out = bytes_.subspan(pos_, n);
        pos_ += n;
        return true;
    }
    bool bytes(std::size_t n, std::string_view& out) {
        std::span<const std::byte> raw;
        if (!bytes(n, raw)) return false;
        out = std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size());
        return true;
    }
    // Bytes preceded by their count as a 16-bit number, read as one: when the count or the
    // bytes are cut short, nothing moves.
    bool counted_bytes16le(std::string_view& out) {
        if (failed_ || remaining() < 2) return fail();
        const auto n = static_cast<std::size_t>(value_at<std::uint16_t>(pos_));
        if (n > remaining() - 2) return fail();
        pos_ += 2;
        return bytes(n, out);
    }

    bool u8(std::uint8_t& out) { return unsigned_le(out); }
    bool u16le(std::uint16_t& out) { return unsigned_le(out); }
    bool u32le(std::uint32_t& out) { return unsigned_le(out); }
    bool u64le(std::uint64_t& out) { return unsigned_le(out); }
    bool i32le(std::int32_t& out) { return signed_le<std::uint32_t>(out); }
    bool i64le(std::int64_t& out) { return signed_le<std::uint64_t>(out); }

  private:
    template <typename T>
    T value_at(std::size_t at) const {
        T value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            value |= static_cast<T>(static_cast<T>(bytes_[at + i]) << (8 * i));
        }
        return value;
    }
    template <typename T>
    bool unsigned_le(T& out) {
        if (failed_ || sizeof(T) > remaining()) return fail();
        out = value_at<T>(pos_);
        pos_ += sizeof(T);
        return true;
    }
    template <typename Unsigned, typename Signed>
    bool signed_le(Signed& out) {
        Unsigned raw = 0;
        if (!unsigned_le(raw)) return false;
        out = static_cast<Signed>(raw);
        return true;
    }
    bool fail() {
        failed_ = true;
        return false;
    }

    std::span<const std::byte> bytes_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

}  // namespace platform
