/*
 * Checks how a profile image is carried in two settings-image reports, one half each, and read
 * back. longMacroImage gives an image whose macro runs past byte 1024, so both halves hold data.
 * The first test pins the layout: the profile index in byte 5, the half in byte 6, zeros through
 * byte 15, and the half's bytes from offset 16. The second test parses built reports, reassembles
 * the image from them and checks which reports the parser refuses.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "device/SettingsImageReport.h"

namespace tira {
namespace {

using ::testing::ElementsAreArray;

// The index is stored in the profile itself, and the tests pass the same number again when
// building the reports.
profiles::ProfileImage longMacroImage(std::uint8_t index) {
    profiles::Profile p;
    p.index = index;
    p.buttons[0].function = 14;
    p.buttons[0].parameter = 20;
    p.macros[0] = profiles::ProfileMacro(u"m", 20);
    for (int i = 0; i < 164; ++i) p.macros[0].appendEvent({1, 65, 0, i}); // reaches past byte 1024
    return *buildProfileImage(p);
}

TEST(SettingsImageReport, CarriesOneHalf) {
    const profiles::ProfileImage image = longMacroImage(3);

    const device::SettingsImageReport second = device::buildSettingsImageReport(image, 3, 1);
    EXPECT_THAT(std::vector<std::uint8_t>(second.begin(), second.begin() + 8),
                ElementsAreArray({0x61, 0x08, 0x00, 0x00, 0x00, 0x03, 0x01, 0x00}));
    EXPECT_TRUE(std::all_of(second.begin() + 8, second.begin() + 16, [](std::uint8_t b) { return b == 0; }));
    // Half 1 holds the image from byte 1024 to its end, placed at offset 16.
    EXPECT_TRUE(std::equal(image.begin() + 1024, image.end(), second.begin() + 16));
    // 16 + 1024 = 1040, the first byte past a full half, which stays zero.
    EXPECT_EQ(second[1040], 0);

    const device::SettingsImageReport first = device::buildSettingsImageReport(image, 3, 0);
    EXPECT_EQ(first[6], 0);
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 1024, first.begin() + 16));
}

TEST(SettingsImageReport, TheMouseReadsBackWhatWasBuilt) {
    const profiles::ProfileImage image = longMacroImage(4);
    profiles::ProfileImage received{};
    for (int half = 0; half < 2; ++half) {
        const device::SettingsImageReport report = device::buildSettingsImageReport(image, 4, half);
        const std::optional<device::SettingsImageHalf> parsed = device::parseSettingsImageReport(report);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->profileIndex, 4);
        EXPECT_EQ(parsed->half, half);
        std::copy(parsed->bytes.begin(), parsed->bytes.end(), received.begin() + half * 1024);
    }
    EXPECT_EQ(received, image);

    // Not a settings-image report: a short one, or another command in byte 1.
    const device::SettingsImageReport report = device::buildSettingsImageReport(image, 4, 0);
    // Cut to 1040 bytes, the header and a full 1024-byte half still fit, yet the parser refuses
    // the report.
    EXPECT_FALSE(device::parseSettingsImageReport(std::span(report).first(1040)));
    device::SettingsImageReport otherCommand = report;
    otherCommand[1] = 0x09;
    EXPECT_FALSE(device::parseSettingsImageReport(otherCommand));
    // Index and half come back as sent; whether the mouse has them is its own business.
    device::SettingsImageReport strange = report;
    strange[5] = 9;
    strange[6] = 2;
    ASSERT_TRUE(device::parseSettingsImageReport(strange));
    EXPECT_EQ(device::parseSettingsImageReport(strange)->profileIndex, 9);
    EXPECT_EQ(device::parseSettingsImageReport(strange)->half, 2);
}

} // namespace
} // namespace tira
