/*
 * Checks the two key tables: getKeyName gives a virtual-key code its display name or an empty
 * string, and virtualKeyToUsage gives its HID usage or returns the code unchanged when it has
 * none. Both must work at compile time, and a sweep of codes 0 to 255 checks that distinct keys
 * get distinct usages.
 */
#include <gtest/gtest.h>

#include "keys/KeyNames.h"

namespace tira {
namespace {

struct NameCase {
    int code;
    std::string_view name;
};

class KeyNameTable : public ::testing::TestWithParam<NameCase> {};

TEST_P(KeyNameTable, NamesTheCode) {
    EXPECT_EQ(keys::getKeyName(GetParam().code), GetParam().name) << "code " << GetParam().code;
}

// The trailing spaces in "UP ARROW " and "Volume Up " belong to the expected names. Different keys
// may share a name: 96 and 48 both give "0", 107 and 187 give "+". Codes outside the table, such
// as -1 and 256, give an empty name, as does 173, though 174 and 175 are named.
INSTANTIATE_TEST_SUITE_P(Keys, KeyNameTable,
                         ::testing::Values(NameCase{48, "0"}, NameCase{57, "9"}, NameCase{96, "0"}, NameCase{103, "7"},
                                           NameCase{55, "7"}, NameCase{65, "A"}, NameCase{90, "Z"}, NameCase{112, "F1"},
                                           NameCase{124, "F13"}, NameCase{135, "F24"}, NameCase{160, "Left SHIFT"},
                                           NameCase{161, "Right SHIFT"}, NameCase{38, "UP ARROW "},
                                           NameCase{175, "Volume Up "}, NameCase{174, "Volume Down"},
                                           NameCase{166, "Browser Back"}, NameCase{167, "Browser Forward"},
                                           NameCase{192, "`"}, NameCase{220, "\\"}, NameCase{222, "'"},
                                           NameCase{107, "+"}, NameCase{187, "+"}, NameCase{110, "."},
                                           NameCase{190, "."}, NameCase{255, "Fn"}, NameCase{1, "Left Button"},
                                           // Codes without a name.
                                           NameCase{173, ""}, NameCase{0, ""}, NameCase{3, ""}, NameCase{136, ""},
                                           NameCase{256, ""}, NameCase{-1, ""}));

struct UsageCase {
    std::uint16_t code;
    std::uint16_t usage;
};

class UsageTable : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageTable, MapsTheCode) {
    EXPECT_EQ(keys::virtualKeyToUsage(GetParam().code), GetParam().usage) << "code " << GetParam().code;
}

// Codes 3 and 19 both give 0x48, the one shared usage the sweep below allows. A code without a
// usage comes back as itself, e.g. 124 gives 124, and the sweep uses that equality to skip it.
INSTANTIATE_TEST_SUITE_P(
    Keys, UsageTable,
    ::testing::Values(UsageCase{65, 0x04}, UsageCase{90, 0x1D}, UsageCase{49, 0x1E}, UsageCase{55, 0x24},
                      UsageCase{57, 0x26}, UsageCase{48, 0x27}, UsageCase{13, 0x28}, UsageCase{8, 0x2A},
                      UsageCase{32, 0x2C}, UsageCase{189, 0x2D}, UsageCase{220, 0x31}, UsageCase{186, 0x33},
                      UsageCase{191, 0x38}, UsageCase{20, 0x39}, UsageCase{112, 0x3A}, UsageCase{123, 0x45},
                      UsageCase{3, 0x48}, UsageCase{19, 0x48}, UsageCase{34, 0x4E}, UsageCase{38, 0x52},
                      UsageCase{144, 0x53}, UsageCase{107, 0x57}, UsageCase{97, 0x59}, UsageCase{103, 0x5F},
                      UsageCase{105, 0x61}, UsageCase{96, 0x62}, UsageCase{110, 0x63}, UsageCase{93, 0x65},
                      UsageCase{175, 0x80}, UsageCase{174, 0x81}, UsageCase{162, 0xE0}, UsageCase{160, 0xE1},
                      UsageCase{91, 0xE3}, UsageCase{161, 0xE5}, UsageCase{165, 0xE6}, UsageCase{92, 0xE7},
                      // The ISO key beside the left Shift: its own usage, not 0xE2 (left Alt).
                      UsageCase{226, 0x64},
                      // No usage: passed through unchanged.
                      UsageCase{124, 124}, UsageCase{173, 173}, UsageCase{135, 135}, UsageCase{1, 1},
                      UsageCase{166, 166}, UsageCase{151, 151}, UsageCase{0xFFFF, 0xFFFF}));

// static_assert needs constant evaluation, so if either function stopped being constexpr this
// would fail to compile.
TEST(KeyTables, AreUsableAtCompileTime) {
    static_assert(keys::getKeyName(65) == "A");
    static_assert(keys::virtualKeyToUsage(160) == 0xE1);
}

// Every key that has a usage of its own must be a distinct key on the mouse side.
TEST(KeyTables, NoTwoKeysShareAUsageExceptPauseAndCancel) {
    // owner[usage] holds the last code seen with that usage; -1 marks one not yet claimed.
    std::array<int, 0x100> owner{};
    owner.fill(-1);
    for (int code = 0; code < 256; ++code) {
        const std::uint16_t usage = keys::virtualKeyToUsage(static_cast<std::uint16_t>(code));
        if (usage == code) continue;
        // Stops before a usage of 0x100 or more could index past owner.
        ASSERT_LT(usage, 0x100);
        if (owner[usage] != -1) {
            // Only 0x48 may be claimed twice.
            EXPECT_EQ(usage, 0x48) << "codes " << owner[usage] << " and " << code << " share usage " << usage;
        }
        owner[usage] = code;
    }
}

} // namespace
} // namespace tira
