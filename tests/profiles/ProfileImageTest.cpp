/*
 * Tests the fixed-size device image built from a profile. The image holds header fields, lighting
 * slots, seven-byte button entries and a macro area that starts at 0x320. Macros are laid out in
 * button order there, each followed by a zero terminator, and button entries point into that area
 * by offset and event count. The tests also cover the total event limit, the 16-byte name field,
 * and decodeProfileImage reading an image back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "profiles/ProfileImage.h"

namespace tira {
namespace {

using ::testing::ElementsAreArray;
using Bytes = std::vector<std::uint8_t>;

// Copies count bytes starting at offset; the caller must keep offset + count within the image.
std::vector<std::uint8_t> bytesAt(const profiles::ProfileImage& image, std::size_t offset, std::size_t count) {
    return {image.begin() + static_cast<std::ptrdiff_t>(offset),
            image.begin() + static_cast<std::ptrdiff_t>(offset + count)};
}

// Sets the button to function 14 with the macro id as its parameter and stores a macro with that
// same id, so the image treats the copy as current. Event i presses letter 65 + i % 26 with delay
// i, so each delay doubles as the event's number.
void giveMacro(profiles::Profile& p, std::size_t button, std::int32_t id, std::size_t events, std::uint8_t up = 0) {
    p.buttons[button].function = 14;
    p.buttons[button].parameter = static_cast<std::int16_t>(id);
    p.macros[button] = profiles::ProfileMacro(u"m", id);
    for (std::size_t i = 0; i < events; ++i) {
        p.macros[button].appendEvent({1, static_cast<std::int16_t>(65 + i % 26), up, static_cast<std::int32_t>(i)});
    }
}

TEST(ProfileImage, DefaultProfile) {
    profiles::Profile p;
    p.name = u"Profile1";
    // The result converts to false when the build fails (see EventLimit) and is dereferenced to
    // get the image.
    const auto built = profiles::buildProfileImage(p);
    ASSERT_TRUE(built);
    const profiles::ProfileImage& image = *built;

    // Starts all zero and receives only the listed fields, so any other non-zero byte in the image
    // fails the loop below.
    profiles::ProfileImage expected{};
    const std::vector<std::pair<std::size_t, std::vector<std::uint8_t>>> fields{
        {0x001, {'P', 'r', 'o', 'f', 'i', 'l', 'e', '1'}},
        {0x011, {0x00, 0x08, 0x00, 0x00}},
        {0x015, {1, 1}},
        {0x017, {0x00, 0x00, 0xFF, 0x01}},
        {0x01B, {0x00, 0x00, 0xFF, 0x01}},
        {0x021, {0x00, 0x00, 0xFF, 0x01}},
        {0x025, {0x00, 0x00, 0xFF, 0x01}},
        {0x029, {0x00, 0x00, 0xFF, 0x01}},
        {0x02D, {0x00, 0x00, 0xFF, 0x01}},
        {0x032, {2}},
        {0x034, {0x90, 0x01, 0x90, 0x01}},
        {0x03D, {0x40, 0x06, 0x40, 0x06}},
        {0x046, {12}},
        {0x052, {0x58, 0x1B, 0x58, 0x1B}},
        {0x056, {3}},
        {0x065, {0x00, 0x01, 0, 0, 0, 0, 0x0F}},
        {0x06C, {0x00, 0x02, 0, 0, 0, 0, 0x0F}},
        {0x073, {0x00, 0x04, 0, 0, 0, 0, 0x0F}},
        {0x07A, {0x00, 0x10, 0, 0, 0, 0, 0x0F}},
        {0x081, {0x00, 0x08, 0, 0, 0, 0, 0x0F}},
        {0x088, {0x09, 0xF0, 0, 0, 0, 0, 0x0F}},
        {0x08F, {0x09, 0xF2, 0, 0, 0, 0, 0x0F}},
        {0x09D, {0xFF, 0x00, 0, 0, 0, 0, 0x0F}},
        {0x0A4, {0xFF, 0x00, 0, 0, 0, 0, 0x0F}},
        {0x0AB, {0xFF, 0x00, 0, 0, 0, 0, 0x0F}},
        {0x0B2, {0xFF, 0x00, 0, 0, 0, 0, 0x0F}},
    };
    for (const auto& [offset, bytes] : fields) {
        std::copy(bytes.begin(), bytes.end(), expected.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    // Every byte, including every byte that must stay zero (nothing at 0x320 and on).
    for (std::size_t i = 0; i < profiles::kProfileImageSize; ++i) {
        // ASSERT stops at the first mismatch and prints its offset in hex.
        ASSERT_EQ(image[i], expected[i]) << "offset 0x" << std::hex << i;
    }
}

TEST(ProfileImage, FieldsFollowTheProfile) {
    profiles::Profile p;
    p.index = 4;
    p.pollingInterval = 0x108; // low byte only
    p.enabled = 0;
    p.xySeparate = 1;
    p.definedMode = 1;
    p.definedModeValue = -2;
    p.angleSnap = 0xAB;
    p.liftOffDistance = 40;
    p.lightingEffect = 0x13;
    p.lightingZoneMask = 0x1A; // "Select" mode with zones 1 and 3
    p.colors = {0x000001, 0x332211, 0x665544, 0x998877};
    p.buttons[1].function = 13;
    p.buttons[1].parameter = 160; // Left SHIFT
    p.buttons[2].function = 12;
    p.buttons[3].function = 8;
    p.buttons[4].function = 7;   // never offered: a disabled button
    p.buttons[6].function = 200; // unknown code from a damaged file: disabled too
    // Called without profiles::, since argument-dependent lookup finds it through Profile.
    const profiles::ProfileImage image = *buildProfileImage(p);

    EXPECT_EQ(image[0x000], 4);
    EXPECT_EQ(image[0x015], 0x08);
    EXPECT_EQ(image[0x016], 0);
    EXPECT_EQ(bytesAt(image, 0x017, 4), (Bytes{0, 0, 0, 0x13}));          // bit 0 off
    // Colours are stored low byte first, so 0x998877 becomes 77 88 99, followed by the effect byte
    // 0x13.
    EXPECT_EQ(bytesAt(image, 0x01B, 4), (Bytes{0x77, 0x88, 0x99, 0x13})); // bit 3: colour 3
    EXPECT_EQ(bytesAt(image, 0x021, 4), (Bytes{0x11, 0x22, 0x33, 0x13})); // bit 1: colour 1
    EXPECT_EQ(bytesAt(image, 0x025, 12), (Bytes{0, 0, 0, 0x13, 0, 0, 0, 0x13, 0, 0, 0, 0x13}));
    EXPECT_EQ(image[0x033], 1);
    EXPECT_EQ(image[0x03C], 1);
    EXPECT_EQ(image[0x051], 1);
    EXPECT_EQ(image[0x046], 31); // the mouse takes at most 31
    EXPECT_EQ(bytesAt(image, 0x048, 2), (Bytes{0xAB, 0x00}));
    EXPECT_EQ(image[0x057], 1);
    // definedModeValue -2 is stored as its two's-complement byte 0xFE.
    EXPECT_EQ(image[0x058], 0xFE);
    EXPECT_EQ(bytesAt(image, 0x06C, 7), (Bytes{0x02, 0xE1, 0, 0, 0, 0, 0x0F}));
    EXPECT_EQ(bytesAt(image, 0x073, 7), (Bytes{0x01, 0xFF, 0, 0, 0, 0, 0x0F}));
    EXPECT_EQ(bytesAt(image, 0x07A, 7), (Bytes{0x08, 0xF1, 0, 0, 0, 0, 0x0F}));
    EXPECT_EQ(bytesAt(image, 0x081, 7), (Bytes{0xFF, 0x00, 0, 0, 0, 0, 0x0F}));
    // Buttons 4 and 6 get the same FF 00 entry that function 15 gets in the table below.
    EXPECT_EQ(bytesAt(image, 0x08F, 7), (Bytes{0xFF, 0x00, 0, 0, 0, 0, 0x0F}));
}

TEST(ProfileImage, ActionBytesOfEveryFunction) {
    // Functions 7, 13 and 14 are not listed. FieldsFollowTheProfile covers 7 and 13, and the macro
    // tests cover 14.
    const std::vector<std::pair<std::uint8_t, std::array<std::uint8_t, 2>>> table{
        {0, {0x00, 0x01}},  {1, {0x00, 0x02}},  {2, {0x00, 0x04}}, {3, {0x00, 0x10}}, {4, {0x00, 0x08}},
        {5, {0x09, 0xF0}},  {6, {0x09, 0xF2}},  {8, {0x08, 0xF1}}, {9, {0x08, 0xF0}}, {10, {0x08, 0xF2}},
        {11, {0x01, 0x01}}, {12, {0x01, 0xFF}}, {15, {0xFF, 0x00}}};
    for (const auto& [function, bytes] : table) {
        std::array<std::uint8_t, 7> entry{};
        // Each entry is built from a button with only its function set and an empty macro.
        profiles::putButtonEntry(entry, profiles::buttonAction({0, function, 0, 0}, profiles::ProfileMacro{}));
        EXPECT_THAT(entry, ElementsAreArray({bytes[0], bytes[1], std::uint8_t{0}, std::uint8_t{0}, std::uint8_t{0},
                                             std::uint8_t{0}, std::uint8_t{0x0F}}))
            << "function " << int{function};
    }
}

TEST(ProfileImage, MacrosAreLaidOutInButtonOrder) {
    profiles::Profile p;
    giveMacro(p, 5, 40, 2);
    giveMacro(p, 2, 30, 3);
    // Only the delay's low three bytes, 04 03 02, reach the image; the top byte 0x01 is dropped.
    p.macros[2].events[1] = {16, 1, 1, 0x01020304}; // left button release, delay over 3 bytes
    const profiles::ProfileImage image = *buildProfileImage(p);

    // Button 2: offset 0x320, three events; byte 1 says the macro holds a release.
    EXPECT_EQ(bytesAt(image, 0x073, 7), (Bytes{0x03, profiles::kMacroWithRelease, 0x20, 0x03, 3, 0, 0x0F}));
    // The entry above stores the start 0x320 low byte first (20 03) with the count 3. At seven
    // bytes per event, the events sit at 0x320, 0x327 and 0x32E, with the terminator at 0x335.
    EXPECT_EQ(bytesAt(image, 0x320, 7), (Bytes{1, 0x04, 0x00, 0, 0, 0, 0}));     // 'A' -> usage 4
    EXPECT_EQ(bytesAt(image, 0x327, 7), (Bytes{16, 1, 0, 1, 0x04, 0x03, 0x02})); // delay low 3 bytes
    EXPECT_EQ(bytesAt(image, 0x32E, 7), (Bytes{1, 0x06, 0x00, 0, 2, 0, 0}));     // 'C' -> usage 6
    EXPECT_EQ(bytesAt(image, 0x335, 7), (Bytes{0, 0, 0, 0, 0, 0, 0}));           // terminator
    // Button 5: offset 0x33C, two events, press-only.
    EXPECT_EQ(bytesAt(image, 0x088, 7), (Bytes{0x03, 0xFE, 0x3C, 0x03, 2, 0, 0x0F}));
    // Button 5's macro follows button 2's terminator: 0x335 + 7 = 0x33C, stored as 3C 03.
    EXPECT_EQ(bytesAt(image, 0x33C, 7), (Bytes{1, 0x04, 0x00, 0, 0, 0, 0}));
    // 0x33C + 2 × 7 = 0x34A is button 5's terminator, and every byte from there to the end stays
    // zero.
    EXPECT_TRUE(std::all_of(image.begin() + 0x34A, image.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(ProfileImage, MacroOfButtons7And8IsWrittenTwice) {
    profiles::Profile p;
    giveMacro(p, 8, 20, 1);
    const profiles::ProfileImage image = *buildProfileImage(p);
    const std::vector<std::uint8_t> entry{0x03, 0xFE, 0x20, 0x03, 1, 0, 0x0F};
    EXPECT_EQ(bytesAt(image, 0x0A4, 7), entry);
    EXPECT_EQ(bytesAt(image, 0x0B2, 7), entry);
}

TEST(ProfileImage, MacroCopyOfAnotherIdCountsAsEmpty) {
    profiles::Profile p;
    giveMacro(p, 0, 20, 5);
    // The parameter no longer matches the macro id 20, so none of the five events is written, only
    // a terminator. The entry still points at 0x320, with count 0.
    p.buttons[0].parameter = 21; // the copy is stale
    giveMacro(p, 1, 22, 1);
    const profiles::ProfileImage image = *buildProfileImage(p);
    EXPECT_EQ(bytesAt(image, 0x065, 7), (Bytes{0x03, 0xFE, 0x20, 0x03, 0, 0, 0x0F}));
    // Only the terminator of button 0, so button 1 starts seven bytes on.
    EXPECT_EQ(bytesAt(image, 0x06C, 7), (Bytes{0x03, 0xFE, 0x27, 0x03, 1, 0, 0x0F}));
}

TEST(ProfileImage, EventLimit) {
    profiles::Profile tooLong;
    giveMacro(tooLong, 0, 20, 100);
    giveMacro(tooLong, 1, 21, 100);
    // The two 100-event macros count 200 in all, above the limit, so no image is built.
    EXPECT_EQ(profiles::countImageMacroEvents(tooLong), 200u);
    EXPECT_FALSE(profiles::buildProfileImage(tooLong));

    // 164 events fit, however they are spread, and one more does not.
    profiles::Profile full;
    giveMacro(full, 0, 20, 150); // more than 128 in one macro: laid out whole
    giveMacro(full, 7, 21, 14);
    const auto image = profiles::buildProfileImage(full);
    ASSERT_TRUE(image);
    // 0x320 + 149 × 7 = 0x733 is where the 150th event starts; its byte 4 holds the delay 149 that
    // giveMacro set.
    const std::size_t lastEvent = 0x320 + 149 * 7;
    EXPECT_EQ((*image)[lastEvent + 4], 149);                                            // the 150th event's delay
    EXPECT_EQ(bytesAt(*image, 0x09D, 7), (Bytes{0x03, 0xFE, 0x41, 0x07, 14, 0, 0x0F})); // 0x320 + 151 * 7
    // One more event makes 165 in all, and the build fails.
    full.macros[7].appendEvent({1, 65, 0, 0});
    EXPECT_FALSE(profiles::buildProfileImage(full));

    // Macros on buttons that do not play them do not count.
    profiles::Profile unused;
    giveMacro(unused, 0, 20, 200);
    // With function 0 the button does not play the macro, so none of its 200 events count.
    unused.buttons[0].function = 0;
    EXPECT_TRUE(profiles::buildProfileImage(unused));
}

TEST(ProfileImage, NameIsCutTo15BytesOfWindows1252) {
    // The field keeps at most 15 bytes plus a trailing zero. Characters outside Windows-1252
    // become '?', and the surrogate pair of a character outside the BMP becomes a single '?'.
    const struct {
        std::u16string_view name;
        std::vector<std::uint8_t> field;
    } cases[] = {
        {u"ABCDEFGHIJKLMNOPQRS", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 0}},
        {u"Caf\u00e9 \u20ac\u4e2d", {'C', 'a', 'f', 0xE9, ' ', 0x80, '?', 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {u"\U0001F600x", {'?', 'x', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {u"", std::vector<std::uint8_t>(16, 0)},
    };
    for (const auto& c : cases) {
        const auto field = profiles::imageNameField(c.name);
        EXPECT_EQ(std::vector<std::uint8_t>(field.begin(), field.end()), c.field);
    }
}

TEST(ProfileImage, DecodesBackToTheProfile) {
    profiles::Profile p;
    p.index = 2;
    p.name = u"Sniper";
    p.pollingInterval = 4;
    p.xySeparate = 1;
    p.dpiStages = {profiles::DpiStage{800, 600}, profiles::DpiStage{1200, 1000}, profiles::DpiStage{3200, 3000}};
    p.liftOffDistance = 20;
    p.definedModeValue = -3;
    p.colors[0] = 0x00332211;
    p.buttons[1] = {1, 13, 65, 1};
    p.macros[4] = profiles::ProfileMacro(u"m", 17);
    p.buttons[4] = {4, 14, 17, 4};
    p.macros[4].appendEvent({16, 166, 1, 0x123456});
    p.macros[4].appendEvent({17, 152, 0, 5});

    // Decoding the freshly built image checks that building and decoding agree field by field.
    const profiles::DecodedProfileImage d = profiles::decodeProfileImage(*buildProfileImage(p));
    EXPECT_EQ(d.index, 2);
    EXPECT_EQ(d.name, "Sniper");
    EXPECT_EQ(d.imageSize, 2048u);
    EXPECT_EQ(d.pollingInterval, 4);
    EXPECT_EQ(d.dpiStages, p.dpiStages);
    // The single xySeparate flag is written three times in the image (0x033, 0x03C and 0x051 in
    // FieldsFollowTheProfile), so it decodes as three ones.
    EXPECT_EQ(d.xySeparate, (std::array<std::uint8_t, 3>{1, 1, 1}));
    EXPECT_EQ(d.liftOffDistance, 20);
    EXPECT_EQ(d.definedModeValue, -3);
    EXPECT_EQ(d.stepCount, 3);
    EXPECT_EQ(d.lighting[0], (profiles::ImageLightingSlot{0x11, 0x22, 0x33, 1}));
    // Key 65 ('A') decodes as usage 4, the same mapping the macro events use.
    EXPECT_EQ(d.buttons[1], (profiles::ImageButtonEntry{0x02, 0x04, 0, 0}));
    EXPECT_EQ(d.buttons[7], (profiles::ImageButtonEntry{0xFF, 0x00, 0, 0}));
    EXPECT_EQ(d.repeatedButtons[0], d.buttons[7]);
    // Event 0 is a release, so byte 1 is kMacroWithRelease, and as the only macro it starts at
    // 0x320.
    EXPECT_EQ(d.buttons[4], (profiles::ImageButtonEntry{0x03, profiles::kMacroWithRelease, 0x320, 2}));
    EXPECT_EQ(d.macros[4], (std::vector<profiles::ImageMacroEvent>{{16, 166, 1, 0x123456}, {17, 152, 0, 5}}));
}

TEST(ProfileImage, DecodingIgnoresMacroEntriesPointingOutside) {
    profiles::ProfileImage image{};
    // Only this entry is set: first byte 0x03 as in the macro entries above, offset 0x07FF and one
    // event. Seven bytes from 2047 run past the 2048-byte image, so the decoder leaves macro 0
    // empty.
    image[0x065] = 0x03;
    image[0x067] = 0xFF; // offset 0x07FF with one event would run past the end
    image[0x068] = 0x07;
    image[0x069] = 1;
    EXPECT_TRUE(profiles::decodeProfileImage(image).macros[0].empty());
}

} // namespace
} // namespace tira
