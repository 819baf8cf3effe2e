// Linux keys to virtual-key codes. The expectations are written from the HID usage
// tables and the evdev codes Linux gives each usage, not from the translation table:
// a key must come back to the mouse as its own HID usage, so that the mouse button
// types what the key types on any layout.

#include <gtest/gtest.h>

#include <optional>

#include "keys/KeyNames.h"
#include "keys/LinuxKeys.h"

namespace tira {
namespace {

struct PositionCase {
    std::uint32_t evdev;
    std::uint16_t virtualKey;
    std::optional<std::uint16_t> usage; // the key's own HID usage; none where the code table has none
};

void PrintTo(const PositionCase& c, std::ostream* os) { *os << "evdev " << c.evdev << " vk " << c.virtualKey; }

class PositionTable : public ::testing::TestWithParam<PositionCase> {};

TEST_P(PositionTable, TranslatesBothWaysAndComesBackAsTheKeysUsage) {
    const PositionCase& c = GetParam();
    EXPECT_EQ(keys::evdevToVirtualKey(c.evdev), c.virtualKey);
    EXPECT_EQ(keys::virtualKeyToEvdev(c.virtualKey), c.evdev);
    // What the desktop reports through the xkb keycode lands on the same code.
    EXPECT_EQ(keys::linuxKeyToVirtualKey(c.evdev, 0), c.virtualKey);
    if (c.usage) {
        EXPECT_EQ(keys::virtualKeyToUsage(c.virtualKey), *c.usage);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Letters, PositionTable, ::testing::Values(
    PositionCase{30, 'A', 0x04}, PositionCase{48, 'B', 0x05}, PositionCase{46, 'C', 0x06}, PositionCase{32, 'D', 0x07},
    PositionCase{18, 'E', 0x08}, PositionCase{33, 'F', 0x09}, PositionCase{34, 'G', 0x0A}, PositionCase{35, 'H', 0x0B},
    PositionCase{23, 'I', 0x0C}, PositionCase{36, 'J', 0x0D}, PositionCase{37, 'K', 0x0E}, PositionCase{38, 'L', 0x0F},
    PositionCase{50, 'M', 0x10}, PositionCase{49, 'N', 0x11}, PositionCase{24, 'O', 0x12}, PositionCase{25, 'P', 0x13},
    PositionCase{16, 'Q', 0x14}, PositionCase{19, 'R', 0x15}, PositionCase{31, 'S', 0x16}, PositionCase{20, 'T', 0x17},
    PositionCase{22, 'U', 0x18}, PositionCase{47, 'V', 0x19}, PositionCase{17, 'W', 0x1A}, PositionCase{45, 'X', 0x1B},
    PositionCase{21, 'Y', 0x1C}, PositionCase{44, 'Z', 0x1D}));

INSTANTIATE_TEST_SUITE_P(DigitRow, PositionTable, ::testing::Values(
    PositionCase{2, '1', 0x1E}, PositionCase{3, '2', 0x1F}, PositionCase{4, '3', 0x20}, PositionCase{5, '4', 0x21},
    PositionCase{6, '5', 0x22}, PositionCase{7, '6', 0x23}, PositionCase{8, '7', 0x24}, PositionCase{9, '8', 0x25},
    PositionCase{10, '9', 0x26}, PositionCase{11, '0', 0x27}));

INSTANTIATE_TEST_SUITE_P(MainBlock, PositionTable, ::testing::Values(
    PositionCase{28, 13, 0x28}, PositionCase{1, 27, 0x29}, PositionCase{14, 8, 0x2A}, PositionCase{15, 9, 0x2B},
    PositionCase{57, 32, 0x2C}, PositionCase{12, 189, 0x2D}, PositionCase{13, 187, 0x2E}, PositionCase{26, 219, 0x2F},
    PositionCase{27, 221, 0x30}, PositionCase{43, 220, 0x31}, PositionCase{39, 186, 0x33}, PositionCase{40, 222, 0x34},
    PositionCase{41, 192, 0x35}, PositionCase{51, 188, 0x36}, PositionCase{52, 190, 0x37}, PositionCase{53, 191, 0x38},
    PositionCase{58, 20, 0x39},
    // The ISO key beside the left Shift.
    PositionCase{86, 226, 0x64}));

INSTANTIATE_TEST_SUITE_P(FunctionKeys, PositionTable, ::testing::Values(
    PositionCase{59, 112, 0x3A}, PositionCase{60, 113, 0x3B}, PositionCase{64, 117, 0x3F}, PositionCase{68, 121, 0x43},
    PositionCase{87, 122, 0x44}, PositionCase{88, 123, 0x45},
    // F13 … F24 have no usage in the code table: their codes pass unchanged.
    PositionCase{183, 124, 124}, PositionCase{188, 129, 129}, PositionCase{194, 135, 135}));

INSTANTIATE_TEST_SUITE_P(Modifiers, PositionTable, ::testing::Values(
    PositionCase{29, 162, 0xE0}, PositionCase{42, 160, 0xE1}, PositionCase{56, 164, 0xE2}, PositionCase{125, 91, 0xE3},
    PositionCase{97, 163, 0xE4}, PositionCase{54, 161, 0xE5}, PositionCase{100, 165, 0xE6}, PositionCase{126, 92, 0xE7},
    PositionCase{127, 93, 0x65}));

INSTANTIATE_TEST_SUITE_P(EditingAndLocks, PositionTable, ::testing::Values(
    PositionCase{99, 44, 0x46}, PositionCase{70, 145, 0x47}, PositionCase{119, 19, 0x48}, PositionCase{110, 45, 0x49},
    PositionCase{102, 36, 0x4A}, PositionCase{104, 33, 0x4B}, PositionCase{111, 46, 0x4C}, PositionCase{107, 35, 0x4D},
    PositionCase{109, 34, 0x4E}, PositionCase{106, 39, 0x4F}, PositionCase{105, 37, 0x50}, PositionCase{108, 40, 0x51},
    PositionCase{103, 38, 0x52}, PositionCase{69, 144, 0x53}));

// The keypad stays apart from the digit row and the editing keys.
INSTANTIATE_TEST_SUITE_P(Keypad, PositionTable, ::testing::Values(
    PositionCase{98, 111, 0x54}, PositionCase{55, 106, 0x55}, PositionCase{74, 109, 0x56}, PositionCase{78, 107, 0x57},
    PositionCase{79, 97, 0x59}, PositionCase{80, 98, 0x5A}, PositionCase{81, 99, 0x5B}, PositionCase{75, 100, 0x5C},
    PositionCase{76, 101, 0x5D}, PositionCase{77, 102, 0x5E}, PositionCase{71, 103, 0x5F}, PositionCase{72, 104, 0x60},
    PositionCase{73, 105, 0x61}, PositionCase{82, 96, 0x62}, PositionCase{83, 110, 0x63}));

INSTANTIATE_TEST_SUITE_P(MediaAndBrowser, PositionTable, ::testing::Values(
    PositionCase{115, 175, 0x80}, PositionCase{114, 174, 0x81},
    PositionCase{158, 166, std::nullopt}, PositionCase{159, 167, std::nullopt}, PositionCase{173, 168, std::nullopt},
    PositionCase{128, 169, std::nullopt}, PositionCase{217, 170, std::nullopt}, PositionCase{156, 171, std::nullopt},
    PositionCase{172, 172, std::nullopt}, PositionCase{113, 173, 173}, PositionCase{163, 176, std::nullopt},
    PositionCase{165, 177, std::nullopt}, PositionCase{166, 178, std::nullopt}, PositionCase{164, 179, std::nullopt},
    PositionCase{155, 180, std::nullopt}, PositionCase{171, 181, std::nullopt}, PositionCase{157, 182, std::nullopt},
    PositionCase{140, 183, std::nullopt}));
// clang-format on

struct SecondPositionCase {
    std::uint32_t evdev;
    std::uint16_t virtualKey;
    std::uint32_t firstEvdev; // where the code goes back to
};

class SecondPositions : public ::testing::TestWithParam<SecondPositionCase> {};

TEST_P(SecondPositions, GiveTheCodeOfTheirFirstPosition) {
    const SecondPositionCase& c = GetParam();
    EXPECT_EQ(keys::evdevToVirtualKey(c.evdev), c.virtualKey) << "evdev " << c.evdev;
    EXPECT_EQ(keys::virtualKeyToEvdev(c.virtualKey), c.firstEvdev) << "vk " << c.virtualKey;
}

INSTANTIATE_TEST_SUITE_P(Keys, SecondPositions,
                         ::testing::Values(SecondPositionCase{96, 13, 28},    // keypad Enter: Enter
                                           SecondPositionCase{139, 93, 127},  // Menu: the menu key
                                           SecondPositionCase{200, 179, 164}, // play CD: play/pause
                                           SecondPositionCase{201, 179, 164}, // pause CD: play/pause
                                           SecondPositionCase{226, 181, 171}, // media: media select
                                           SecondPositionCase{364, 171, 156}  // favourites: bookmarks
                                           ));

TEST(LinuxKeys, EveryKeyOfAPcKeyboardHasACodeAndAllButTheIsoKeyAName) {
    // Evdev 1 … 88 are the keys of the 105-key PC keyboard's main block, the keypad and
    // F1 … F12; 84 and 85 are no keys of it.
    for (std::uint32_t code = 1; code <= 88; ++code) {
        if (code == 84 || code == 85) continue;
        const std::uint16_t vk = keys::evdevToVirtualKey(code);
        EXPECT_NE(vk, 0) << "evdev " << code;
        if (code != keys::evdev::k102nd) {
            EXPECT_FALSE(keys::getKeyName(vk).empty()) << "evdev " << code << " vk " << vk;
        }
    }
    // The right-hand block.
    for (const std::uint32_t code : {96u, 97u, 98u, 99u, 100u, 102u, 103u, 104u, 105u, 106u, 107u, 108u, 109u, 110u,
                                     111u, 119u, 125u, 126u, 127u}) {
        EXPECT_FALSE(keys::getKeyName(keys::evdevToVirtualKey(code)).empty()) << "evdev " << code;
    }
}

TEST(LinuxKeys, KeysWithoutAFixedCodeAreNoKey) {
    // No Windows code (power), or one that depends on the layout (the Japanese,
    // Korean and Brazilian extra keys), or no key at all.
    for (const std::uint32_t code :
         {0u, 84u, 85u, static_cast<std::uint32_t>(keys::evdev::kRo), static_cast<std::uint32_t>(keys::evdev::kHangeul),
          static_cast<std::uint32_t>(keys::evdev::kYen), static_cast<std::uint32_t>(keys::evdev::kPower), 0x2FFu,
          0xFFFFFFFFu}) {
        EXPECT_EQ(keys::evdevToVirtualKey(code), 0) << "evdev " << code;
    }
    // Codes no key of the table gives.
    for (const std::uint16_t vk : std::initializer_list<std::uint16_t>{0, 12, 136, 255, 65535})
        EXPECT_EQ(keys::virtualKeyToEvdev(vk), 0u) << "vk " << vk;
}

TEST(LinuxKeys, EveryCodeGoesBackToAPositionThatGivesIt) {
    for (std::uint32_t code = 0; code < 0x300; ++code) {
        const std::uint16_t vk = keys::evdevToVirtualKey(code);
        if (vk == 0) continue;
        EXPECT_EQ(keys::evdevToVirtualKey(keys::virtualKeyToEvdev(vk)), vk) << "evdev " << code;
    }
}

struct ReportedCase {
    const char* what;
    std::uint32_t evdev;
    std::uint32_t keysym;
    std::uint16_t virtualKey;
};

void PrintTo(const ReportedCase& c, std::ostream* os) { *os << c.what; }

class ReportedKeys : public ::testing::TestWithParam<ReportedCase> {};

TEST_P(ReportedKeys, AreTranslated) {
    EXPECT_EQ(keys::linuxKeyToVirtualKey(GetParam().evdev, GetParam().keysym), GetParam().virtualKey);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ReportedKeys,
    ::testing::Values(
        // The position decides whatever the layout made of the key.
        ReportedCase{"German Z key (US Y position)", keys::evdev::kY, 'z', 'Y'},
        ReportedCase{"French A key (US Q position)", keys::evdev::kQ, 'a', 'Q'},
        ReportedCase{"AltGr on the right Alt key", keys::evdev::kRightAlt, keys::keysym::kIsoLevel3Shift, 165},
        ReportedCase{"keypad 7 with Num Lock off", keys::evdev::kKp7, keys::keysym::kKpHome, 103},
        // An unplaced key: a function keysym still names it, a character cannot.
        ReportedCase{"odd play key", 0x250, keys::keysym::kAudioPlay, 179},
        ReportedCase{"Brazilian slash key", keys::evdev::kRo, '/', 0},
        // No position reported: the keysym decides, as the US layout places it.
        ReportedCase{"letter", 0, 'a', 'A'}, ReportedCase{"capital", 0, 'Q', 'Q'}, ReportedCase{"digit", 0, '7', '7'},
        ReportedCase{"shifted punctuation", 0, '?', 191}, ReportedCase{"space", 0, ' ', 32},
        ReportedCase{"right Shift", 0, keys::keysym::kShiftR, 161},
        ReportedCase{"left Control", 0, keys::keysym::kControlL, 162},
        ReportedCase{"right Super", 0, keys::keysym::kSuperR, 92}, ReportedCase{"keypad 0", 0, keys::keysym::kKp0, 96},
        ReportedCase{"keypad 9", 0, keys::keysym::kKp0 + 9, 105},
        ReportedCase{"keypad divide", 0, keys::keysym::kKpDivide, 111},
        ReportedCase{"keypad Enter", 0, keys::keysym::kKpEnter, 13}, ReportedCase{"F1", 0, keys::keysym::kF1, 112},
        ReportedCase{"F24", 0, keys::keysym::kF1 + 23, 135}, ReportedCase{"mute", 0, keys::keysym::kAudioMute, 173},
        ReportedCase{"browser back", 0, keys::keysym::kBack, 166}, ReportedCase{"menu", 0, keys::keysym::kMenu, 93},
        ReportedCase{"unknown keysym", 0, 0x1234, 0}, ReportedCase{"nothing", 0, 0, 0}));

// The tables are usable at compile time.
static_assert(keys::evdevToVirtualKey(keys::evdev::kLeftShift) == 160);
static_assert(keys::virtualKeyToEvdev(161) == keys::evdev::kRightShift);
static_assert(keys::linuxKeyToVirtualKey(keys::evdev::kKp7, 0) == 103);

} // namespace
} // namespace tira
