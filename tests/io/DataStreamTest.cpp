/*
 * Checks the growable byte stream: its capacity rule and its little-endian encoding of integers
 * and count-prefixed UTF-16 strings. A failed read flags the stream but leaves the target and the
 * read position as they were, and string counts are bounded by the bytes actually there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "io/DataStream.h"

namespace tira {
namespace {

TEST(DataStream, GrowsByTwiceTheAppendButAtLeast1024) {
    io::DataStream stream;
    EXPECT_EQ(stream.capacity(), 1024u);
    stream.writeBytes(std::vector<std::uint8_t>(1000, 1));
    EXPECT_EQ(stream.capacity(), 1024u);
    stream.writeI32(7); // 1004 bytes: still fits
    EXPECT_EQ(stream.capacity(), 1024u);
    // 1004 + 30 = 1034 is over 1024, and twice 30 is 60, below the minimum, so 1024 is added.
    stream.writeBytes(std::vector<std::uint8_t>(30, 2)); // does not fit: grows by 1024
    EXPECT_EQ(stream.capacity(), 2048u);
    stream.writeBytes(std::vector<std::uint8_t>(3000, 3)); // grows by twice the append
    EXPECT_EQ(stream.capacity(), 2048u + 6000u);
    EXPECT_EQ(stream.size(), 1000u + 4u + 30u + 3000u);
}

TEST(DataStream, WritesLittleEndianAndReadsBack) {
    io::DataStream out;
    out.writeU8(0xAB);
    out.writeI16(-2);
    out.writeI32(0x12345678);
    out.writeU32(0xFFFFFFFEu);
    out.writeString(u"ab");
    // writeString puts a 32-bit count of UTF-16 units (here 2) before the units, each low byte
    // first, so 'a' becomes 61 00.
    const std::vector<std::uint8_t> expected{0xAB, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12, 0xFE, 0xFF, 0xFF,
                                             0xFF, 0x02, 0x00, 0x00, 0x00, 0x61, 0x00, 0x62, 0x00};
    EXPECT_EQ(out.bytes(), expected);

    io::DataStream in(out.bytes());
    std::uint8_t u8 = 0;
    std::int16_t i16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::u16string text;
    ASSERT_TRUE(in.readU8(u8) && in.readI16(i16) && in.readI32(i32) && in.readU32(u32) && in.readString(text));
    EXPECT_EQ(u8, 0xAB);
    EXPECT_EQ(i16, -2);
    EXPECT_EQ(i32, 0x12345678);
    EXPECT_EQ(u32, 0xFFFFFFFEu);
    EXPECT_EQ(text, u"ab");
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_FALSE(in.failed());
}

TEST(DataStream, ReadPastTheEndFailsAndConsumesNothing) {
    io::DataStream in(std::vector<std::uint8_t>{1, 2, 3});
    std::int32_t value = 42;
    EXPECT_FALSE(in.readI32(value));
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(in.failed());
    EXPECT_EQ(in.position(), 0u);
    // The failed readI32 left the position at 0, so this read starts at byte 0 and gets 01 02 as
    // 0x0201.
    std::int16_t small = 0;
    EXPECT_TRUE(in.readI16(small));
    EXPECT_EQ(small, 0x0201);
}

struct StringCountCase {
    std::vector<std::uint8_t> bytes;
    bool ok;
    std::u16string text;
};

class StringCounts : public ::testing::TestWithParam<StringCountCase> {};

TEST_P(StringCounts, AreBoundedByTheData) {
    io::DataStream in(GetParam().bytes);
    std::u16string text = u"unchanged";
    EXPECT_EQ(in.readString(text), GetParam().ok);
    // On failure the target must keep its old text, so the sentinel is expected back.
    EXPECT_EQ(text, GetParam().ok ? GetParam().text : u"unchanged");
}

// A count larger than the remaining bytes can hold fails instead of reading past the end.
INSTANTIATE_TEST_SUITE_P(DataStream, StringCounts,
                         ::testing::Values(StringCountCase{{0, 0, 0, 0}, true, u""},             // zero: empty
                                           StringCountCase{{0xFF, 0xFF, 0xFF, 0xFF}, true, u""}, // negative: empty
                                           StringCountCase{{1, 0, 0, 0, 0x41, 0x00}, true, u"A"},
                                           StringCountCase{
                                               {2, 0, 0, 0, 0x41, 0x00, 0x42}, false, u""},       // half a unit short
                                           StringCountCase{{0xFF, 0xFF, 0xFF, 0x7F}, false, u""}, // absurd count
                                           StringCountCase{{1, 0, 0}, false, u""}));              // count itself cut

} // namespace
} // namespace tira
