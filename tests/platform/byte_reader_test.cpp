/*
 * Tests a little-endian byte reader over fixed buffers: reads of fixed-width integers, seek, skip
 * and byte strings with a 16-bit count. They show that a read that does not fit fails without
 * moving the reader or writing its output. Such a failure also sets a failed state that no later
 * read or seek leaves. Each test builds its own reader, so no state carries from one test to the
 * next.
 */
#include "platform/byte_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string_view>

namespace platform {
namespace {

// The two closing 0xFF bytes make the signed reads that reach them negative, e.g. i32le at 6 reads
// 07 08 FF FF as 0xFFFF0807.
constexpr std::array<std::byte, 10> kBytes{
    std::byte{0x01}, std::byte{0x02}, std::byte{0x03}, std::byte{0x04}, std::byte{0x05},
    std::byte{0x06}, std::byte{0x07}, std::byte{0x08}, std::byte{0xFF}, std::byte{0xFF}};

TEST(ByteReader, ReadsLittleEndianValues) {
    ByteReader r(kBytes);
    std::uint8_t u8 = 0;
    std::uint16_t u16 = 0;
    std::uint32_t u32 = 0;
    std::uint64_t u64 = 0;
    std::int32_t i32 = 0;
    std::int64_t i64 = 0;
    // From the start, u16le takes bytes 01 02 as 0x0201, and u32le takes the next four as
    // 0x06050403, which leaves the position at 6.
    ASSERT_TRUE(r.u16le(u16) && r.u32le(u32));
    EXPECT_EQ(u16, 0x0201);
    EXPECT_EQ(u32, 0x06050403U);
    EXPECT_EQ(r.pos(), 6U);
    // u64le takes bytes 0 to 7 and u16le the last two, so a read ending exactly at the end of the
    // bytes succeeds.
    ASSERT_TRUE(r.seek(0) && r.u64le(u64) && r.u16le(u16));
    EXPECT_EQ(u64, 0x0807060504030201ULL);
    EXPECT_EQ(u16, 0xFFFF);
    ASSERT_TRUE(r.seek(6) && r.i32le(i32));
    EXPECT_EQ(i32, static_cast<std::int32_t>(0xFFFF0807U));
    ASSERT_TRUE(r.seek(2) && r.i64le(i64));
    EXPECT_EQ(i64, static_cast<std::int64_t>(0xFFFF080706050403ULL));
    // seek(3) then skip(2) leaves the position at 5, whose byte is 0x06.
    ASSERT_TRUE(r.seek(3) && r.skip(2) && r.u8(u8));
    EXPECT_EQ(u8, 0x06);
    EXPECT_FALSE(r.failed());
}

// Every kind of read, tried where it does not fit: none moves the reader or writes its output.
TEST(ByteReader, AReadThatDoesNotFitMovesNothingAndFails) {
    // A count this large cannot fit after any position, so position plus count must not be taken
    // as fitting.
    constexpr std::size_t kHuge = std::numeric_limits<std::size_t>::max();
    // Each lambda returns true if the read succeeded or changed its seeded output, so false means
    // it failed and left the output as it was.
    const std::function<bool(ByteReader&)> reads[] = {
        [](ByteReader& r) {
            std::uint32_t v = 7;
            return r.u32le(v) || v != 7;
        },
        [](ByteReader& r) {
            std::int64_t v = 7;
            return r.i64le(v) || v != 7;
        },
        [](ByteReader& r) {
            std::span<const std::byte> v;
            return r.bytes(4, v) || !v.empty();
        },
        [](ByteReader& r) {
            std::string_view v = "x";
            return r.bytes(kHuge, v) || v != "x";
        },
        [](ByteReader& r) { return r.skip(kHuge); },
        [](ByteReader& r) { return r.skip(4); },
        [](ByteReader& r) { return r.seek(11); },
    };
    // From position 7 only three of the ten bytes remain, so each 4- or 8-byte read or skip fails;
    // seek(11) is one past the end, while seek(10) is allowed.
    for (std::size_t i = 0; i < std::size(reads); ++i) {
        SCOPED_TRACE(i);
        // A fresh reader per case, so the failed state of one case does not reach the next.
        ByteReader r(kBytes);
        ASSERT_TRUE(r.seek(7));
        EXPECT_FALSE(reads[i](r));
        EXPECT_EQ(r.pos(), 7U);
        EXPECT_TRUE(r.failed());
    }
}

TEST(ByteReader, AFailedReaderReadsNothingMore) {
    ByteReader r(kBytes);
    std::uint8_t byte = 0;
    std::uint16_t v = 0;
    // Seeking exactly to the end is allowed, and there a zero-length read still succeeds.
    ASSERT_TRUE(r.seek(10));
    EXPECT_EQ(r.remaining(), 0U);
    std::span<const std::byte> none;
    EXPECT_TRUE(r.bytes(0, none));
    EXPECT_FALSE(r.u16le(v));
    // Bytes that would fit are not read once a read has failed, nor can a seek recover.
    EXPECT_FALSE(r.seek(0));
    EXPECT_FALSE(r.u8(byte));
    EXPECT_EQ(r.pos(), 10U);
    EXPECT_TRUE(r.failed());
}

TEST(ByteReader, CountedBytesAreReadAsOne) {
    using namespace std::string_view_literals;
    // A two-byte count of 3, three bytes, then one byte that must stay unread: the position ends
    // at 2 + 3 = 5.
    ByteReader whole(
        "\x03\x00"
        "abc"
        "\x01"sv);
    std::string_view text;
    ASSERT_TRUE(whole.counted_bytes16le(text));
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(whole.pos(), 5U);

    // A count the bytes do not hold, and a count cut in half.
    for (const std::string_view bytes : {"\x04\x00"
                                         "abc"sv,
                                         "\x04"sv}) {
        // One input holds a count of 4 over only three bytes, the other half a count. Both fail
        // back at 0, so even the count is not consumed, and text keeps "abc" from the read above.
        ByteReader r(bytes);
        EXPECT_FALSE(r.counted_bytes16le(text));
        EXPECT_EQ(r.pos(), 0U);
        EXPECT_TRUE(r.failed());
        EXPECT_EQ(text, "abc");
    }
}

}  // namespace
}  // namespace platform
