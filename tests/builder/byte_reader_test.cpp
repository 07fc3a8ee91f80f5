/*
 * Checks that ByteReader reads little-endian integers, moves by what it reads, and that a read or
 * move that does not fit yields nothing and leaves the position alone.
 */
#include "builder/byte_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

namespace quarnel {
namespace {

// Bytes 01 to 08, then two FF so that a signed read across them comes out negative.
constexpr std::array<std::byte, 10> kBytes{
    std::byte{0x01}, std::byte{0x02}, std::byte{0x03}, std::byte{0x04}, std::byte{0x05},
    std::byte{0x06}, std::byte{0x07}, std::byte{0x08}, std::byte{0xFF}, std::byte{0xFF}};

TEST(ByteReader, ReadsLittleEndianValues) {
    ByteReader r(kBytes);
    EXPECT_EQ(r.u16le(), 0x0201);
    EXPECT_EQ(r.u32le(), 0x06050403U);
    EXPECT_EQ(r.pos(), 6U);
    ASSERT_TRUE(r.seek(0));
    EXPECT_EQ(r.u64le(), 0x0807060504030201ULL);
    EXPECT_EQ(r.u16le(), 0xFFFF);
    ASSERT_TRUE(r.seek(6));
    // 07 08 FF FF read little-endian is 0xFFFF0807, negative as int32.
    EXPECT_EQ(r.i32le(), static_cast<std::int32_t>(0xFFFF0807U));
}

TEST(ByteReader, AReadThatDoesNotFitReturnsNothingAndMovesNothing) {
    ByteReader r(kBytes);
    ASSERT_TRUE(r.seek(7));
    EXPECT_FALSE(r.u32le());
    EXPECT_FALSE(r.i64le());
    EXPECT_FALSE(r.bytes(4));
    EXPECT_FALSE(r.bytes(std::numeric_limits<std::size_t>::max()));
    EXPECT_FALSE(r.skip(std::numeric_limits<std::size_t>::max()));
    EXPECT_EQ(r.pos(), 7U);
    EXPECT_FALSE(r.seek(11));
    EXPECT_EQ(r.pos(), 7U);
    EXPECT_TRUE(r.seek(10));
    EXPECT_EQ(r.remaining(), 0U);
    EXPECT_FALSE(r.u16le());
    // At the end, zero bytes still succeed, with an empty result.
    EXPECT_EQ(r.bytes(0)->size(), 0U);
}

}  // namespace
}  // namespace quarnel
