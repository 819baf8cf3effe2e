/*
 * Checks the binary macro format and the macro index against a 64-byte fixture. serializeMacro
 * must reproduce the fixture byte for byte and parseMacro must read it back. A damaged file fails
 * with a message and leaves the target Macro untouched. Out-of-range delays are clamped on
 * reading, so a save writes the clamped value. parseMacroIndex returns the whole entries before a
 * break.
 */
#include "macros/MacroFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "MacroTestFiles.h"
#include "io/TextCodec.h"
#include "profiles/ProfileMacro.h"

namespace tira {
namespace {

namespace fs = std::filesystem;

using test::abMacro;
using test::Bytes;
using test::expectSameContent;
using test::readBytes;
using test::rowsOf;

TEST(MacroFileTest, FixtureIsWhatAMacroSerializesTo) {
    const Bytes bytes = test::macroFixture("ab.macro");
    ASSERT_EQ(bytes.size(), 64u);
    EXPECT_EQ(macros::serializeMacro(abMacro()).bytes(), bytes);

    macros::Macro parsed;
    std::string error;
    ASSERT_TRUE(macros::parseMacro(bytes, parsed, &error)) << error;
    EXPECT_EQ(parsed.name, u"ab");
    EXPECT_EQ(parsed.id, 16);
    EXPECT_EQ(parsed.view(), (macros::MacroRect{0, 0, 200, 199}));
    ASSERT_EQ(parsed.events().size(), 1u);
    EXPECT_EQ(parsed.events()[0], (macros::EventItem{1, 1, profiles::EVENT_KEY, 0x41, 0, 120}));
    EXPECT_EQ(parsed.rowAt(0), (macros::MacroRect{4, 5, 198, 23}));
}

TEST(MacroFileTest, DamagedFileIsRejectedAndLeavesTheMacroAlone) {
    const Bytes whole = test::macroFixture("ab.macro");
    std::vector<std::pair<std::string, Bytes>> damaged;
    // Every prefix from 0 to 63 bytes must be rejected.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        damaged.emplace_back("cut at " + std::to_string(length),
                             Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
    }
    Bytes twoEvents = whole;
    // Byte 28 starts the little-endian event count; 2 claims an event the 64 bytes do not hold.
    twoEvents[28] = 2;
    damaged.emplace_back("event count past the end", twoEvents);
    Bytes hugeCount = whole;
    hugeCount[28] = 0xFF;
    hugeCount[29] = 0xFF;
    hugeCount[30] = 0xFF;
    hugeCount[31] = 0x7F;
    damaged.emplace_back("event count 2^31-1", hugeCount);
    Bytes longName = whole;
    // The name count at byte 0 becomes 0x40, 64 UTF-16 units or 128 bytes, more than the whole
    // file.
    longName[0] = 0x40;
    damaged.emplace_back("name count past the end", longName);

    for (const auto& [label, bytes] : damaged) {
        SCOPED_TRACE(label);
        // The target already holds other content, and comparing it with the copy shows a failed
        // parse changed none of it.
        macros::Macro macro({1, 2, 3, 4}, 40, u"kept");
        macro.addEvent(profiles::EVENT_KEY, 0x42, 1, 3, macros::kInsertAppend);
        const macros::Macro before = macro;
        std::string error;
        EXPECT_FALSE(macros::parseMacro(bytes, macro, &error));
        EXPECT_FALSE(error.empty());
        expectSameContent(macro, before);
    }
}

// A delay the mouse cannot carry (an older version stored 2147483647 for any long
// number typed) is held as the longest it can: the list, the file and the mouse agree.
TEST(MacroFileTest, ADelayTheMouseCannotHoldReadsAsTheLongestItCan) {
    // 0x7FFFFFFF, 0x01000000 (16777216) and 0x00FFFFFF (16777215) all read as kMaxMacroDelay, and
    // 0xFFFFFFFB (-5) reads as 0.
    const std::pair<std::array<std::uint8_t, 4>, std::int32_t> cases[] = {
        {{0xFF, 0xFF, 0xFF, 0x7F}, macros::kMaxMacroDelay},
        {{0x00, 0x00, 0x00, 0x01}, macros::kMaxMacroDelay},
        {{0xFF, 0xFF, 0xFF, 0x00}, macros::kMaxMacroDelay},
        {{0xFB, 0xFF, 0xFF, 0xFF}, 0}, // -5
    };
    // The first event starts after the 32-byte header, and its delay lies 4 bytes into it.
    constexpr std::size_t kDelayAt = 32 + 4;
    for (const auto& [stored, held] : cases) {
        Bytes bytes = test::macroFixture("ab.macro");
        std::copy(stored.begin(), stored.end(), bytes.begin() + kDelayAt);
        macros::Macro macro;
        ASSERT_TRUE(macros::parseMacro(bytes, macro));
        EXPECT_EQ(macro.events()[0].delay, held);
        const Bytes saved = macros::serializeMacro(macro).bytes();
        const std::int32_t savedDelay = static_cast<std::int32_t>(
            saved[kDelayAt] | saved[kDelayAt + 1] << 8 | saved[kDelayAt + 2] << 16 | saved[kDelayAt + 3] << 24);
        EXPECT_EQ(savedDelay, held);
    }
}

TEST(MacroFileTest, NegativeEventCountReadsAsNoEventsAndTrailingBytesAreIgnored) {
    Bytes header = test::macroFixture("ab.macro");
    header.resize(32);
    // With only the 32-byte header and a count of -2, the parse still succeeds with no events.
    header[28] = 0xFE; // -2 as i32
    header[29] = header[30] = header[31] = 0xFF;
    macros::Macro macro = abMacro();
    ASSERT_TRUE(macros::parseMacro(header, macro));
    EXPECT_TRUE(macro.events().empty());

    Bytes padded = test::macroFixture("ab.macro");
    // A stray byte past the last event is ignored: the fixture's events and rows come back.
    padded.push_back(0x55);
    ASSERT_TRUE(macros::parseMacro(padded, macro));
    EXPECT_EQ(macro.events(), abMacro().events());
    EXPECT_EQ(rowsOf(macro), rowsOf(abMacro()));
}

TEST(MacroIndexTest, IndexRoundTripsAndStopsAtTheLastWholeEntry) {
    const std::vector<std::u16string> paths{u"/home/u/Macros/a.macro", u"", u"C:\\M\\\u00e9.macro"};
    const Bytes bytes = macros::serializeMacroIndex(paths).bytes();
    std::string error;
    EXPECT_EQ(macros::parseMacroIndex(bytes, &error), paths);
    EXPECT_TRUE(error.empty());

    // Cut inside the third entry: the first two are whole.
    const Bytes cut(bytes.begin(), bytes.end() - 1);
    // Dropping the final byte breaks the third entry, so the two whole ones return and the message
    // says 2 of 3.
    EXPECT_EQ(macros::parseMacroIndex(cut, &error), std::vector<std::u16string>(paths.begin(), paths.begin() + 2));
    EXPECT_NE(error.find("2 of its 3"), std::string::npos) << error;

    struct Case {
        Bytes bytes;
        bool error;
    };
    // Only a zero count with nothing after it is an empty index without an error. A negative
    // count, too few bytes for the count, or a count with no entries behind it each give an empty
    // list and a message.
    const Case empty[] = {
        {{0, 0, 0, 0}, false},
        {{0xFF, 0xFF, 0xFF, 0xFF}, true}, // a negative count: no save writes one
        {{}, true},
        {{1, 0, 0}, true},
        {{0xFF, 0xFF, 0xFF, 0x7F}, true}, // a count no data backs
    };
    for (const Case& c : empty) {
        error.clear();
        EXPECT_TRUE(macros::parseMacroIndex(c.bytes, &error).empty());
        EXPECT_EQ(!error.empty(), c.error);
    }
}

} // namespace
} // namespace tira
