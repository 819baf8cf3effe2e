/*
 * Checks the little-endian helpers that put and get 16-, 24- and 32-bit numbers at any byte
 * offset. It checks that values round-trip, that a 24-bit put drops the top byte, and that get16
 * works in a constant expression.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "io/ByteOrder.h"

namespace tira {
namespace {

TEST(ByteOrder, NumbersAreStoredLowByteFirstAtTheirOffset) {
    std::array<std::uint8_t, 12> bytes{};
    bytes.fill(0xEE);
    io::put16(bytes, 1, 0xA1B2);
    io::put24(bytes, 3, 0x12345678); // the top byte does not fit and is dropped
    io::put32(bytes, 6, 0xC0FFEE01);
    // Offset 1 holds B2 A1, offset 3 holds 78 56 34, and offset 6 holds 01 EE FF C0; bytes 0, 10
    // and 11 keep the 0xEE fill.
    const std::array<std::uint8_t, 12> expected{0xEE, 0xB2, 0xA1, 0x78, 0x56, 0x34, 0x01, 0xEE, 0xFF, 0xC0, 0xEE, 0xEE};
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(io::get16(bytes, 1), 0xA1B2);
    EXPECT_EQ(io::get24(bytes, 3), 0x345678u);
    EXPECT_EQ(io::get32(bytes, 6), 0xC0FFEE01u);
    // Reads of other offsets see the neighbours' bytes: nothing is padded or aligned.
    EXPECT_EQ(io::get16(bytes, 0), 0xB2EE);
    EXPECT_EQ(io::get32(bytes, 8), 0xEEEEC0FFu);
}

TEST(ByteOrder, ExtremesRoundTrip) {
    std::vector<std::uint8_t> bytes(4);
    for (std::uint32_t value : {0u, 1u, 0x80u, 0xFFu, 0x100u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        io::put32(bytes, 0, value);
        EXPECT_EQ(io::get32(bytes, 0), value);
        io::put24(bytes, 0, value);
        EXPECT_EQ(io::get24(bytes, 0), value & 0xFFFFFFu);
        io::put16(bytes, 0, static_cast<std::uint16_t>(value));
        EXPECT_EQ(io::get16(bytes, 0), value & 0xFFFFu);
    }
}

static_assert(io::get16(std::array<std::uint8_t, 2>{0x34, 0x12}, 0) == 0x1234, "usable in constant expressions");

} // namespace
} // namespace tira
