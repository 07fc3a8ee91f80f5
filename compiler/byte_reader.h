// A bounds-checked little-endian reader over a byte span. Every read tests the remaining
// length first; a failed read moves nothing and leaves the reader failed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace compiler {

class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool u8(std::uint8_t& out) { return unsigned_le(1, out); }
    bool u16le(std::uint16_t& out) { return unsigned_le(2, out); }
    bool u32le(std::uint32_t& out) { return unsigned_le(4, out); }
    // The same four bytes as u32le are reinterpreted as signed, so FF FF FF FF gives -1 on
    // two's-complement targets.
    bool i32le(std::int32_t& out) {
        std::uint32_t raw = 0;
        if (!u32le(raw)) return false;
        out = static_cast<std::int32_t>(raw);
        return true;
    }
    bool bytes(size_t n, std::string_view& out) {
        // The test is written as n > size - pos so that a huge n cannot overflow pos_ + n; pos_
        // never passes the size, so the subtraction does not wrap.
        if (failed_ || n > bytes_.size() - pos_) return fail();
        // `out` views the caller's bytes rather than copying them, so it is valid only as long as
        // they are.
        out = bytes_.substr(pos_, n);
        pos_ += n;
        return true;
    }
    // A text stored as a 16-bit length and its bytes.
    bool text(std::string& out) {
        std::uint16_t n = 0;
        std::string_view raw;
        const size_t start = pos_;
        if (!u16le(n) || !bytes(n, raw)) {
            // The position goes back to before the length, so a half-read text moves nothing, but
            // the reader stays failed.
            pos_ = start;
            return fail();
        }
        out.assign(raw);
        return true;
    }
    bool seek(size_t pos) {
        // Seeking to exactly the size is allowed and leaves remaining() at 0.
        if (failed_ || pos > bytes_.size()) return fail();
        pos_ = pos;
        return true;
    }

    size_t pos() const { return pos_; }
    size_t remaining() const { return bytes_.size() - pos_; }
    bool failed() const { return failed_; }

  private:
    template <typename T>
    bool unsigned_le(size_t n, T& out) {
        if (failed_ || n > bytes_.size() - pos_) return fail();
        std::uint64_t value = 0;
        for (size_t i = 0; i < n; ++i) {
            // Byte i fills bits 8i to 8i+7, so bytes 34 12 read as u16le give 0x1234.
            value |= std::uint64_t{static_cast<unsigned char>(bytes_[pos_ + i])} << (8 * i);
        }
        out = static_cast<T>(value);
        pos_ += n;
        return true;
    }
    bool fail() {
        failed_ = true;
        return false;
    }

    std::string_view bytes_;
    size_t pos_ = 0;
    bool failed_ = false;
};

}  // namespace compiler
