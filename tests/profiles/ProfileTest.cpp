/*
 * Checks the Profile defaults, what resetToDefaults keeps, how a button takes or loses a macro
 * copy, the button function texts and the startup profiles. It then checks how
 * applySystemMouseSettings passes a profile's double-click, pointer speed, wheel and acceleration
 * values to a recording settings object, which keeps each value it is given so the tests can
 * compare what was sent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "profiles/Profile.h"
#include "profiles/SystemSettingsApply.h"
#include "support/RecordingMouseSettings.h"

namespace tira {
namespace {

using ::testing::ElementsAre;

TEST(Profile, DefaultsMatchAFactoryMouse) {
    const profiles::Profile p;
    EXPECT_EQ(p.name, u"profile");
    EXPECT_EQ(p.enabled, 1);
    EXPECT_EQ(p.fileOnlyWord, 179);
    EXPECT_EQ(p.pollingInterval, 1);
    EXPECT_EQ(p.doubleClickSetting, 800);
    EXPECT_EQ(p.scrollLines, 2);
    EXPECT_EQ(p.scrollByLines, 1);
    EXPECT_EQ(p.scrollByPage, 0);
    EXPECT_EQ(p.accelerationLevel, 1);
    EXPECT_EQ(p.dpiHeaderByte, 2);
    EXPECT_THAT(p.dpiStages, ElementsAre(profiles::DpiStage{400, 400}, profiles::DpiStage{1600, 1600},
                                         profiles::DpiStage{7000, 7000}));
    EXPECT_EQ(p.pointerSpeed, 5);
    EXPECT_EQ(p.liftOffDistance, 12);
    EXPECT_EQ(p.lightingZoneMask, 0x0F);
    EXPECT_EQ(p.lightingEffect, 1);
    EXPECT_THAT(p.colors, ElementsAre(0xFF0000u, 0xFF0000u, 0xFF0000u, 0xFF0000u));
    for (std::size_t n = 0; n < profiles::kButtonCount; ++n) {
        // Buttons 0 to 6 default to the function with their own number; every later button
        // defaults to 15, the "Disable Button" text checked below.
        const std::uint8_t expected = n <= 6 ? static_cast<std::uint8_t>(n) : 15;
        EXPECT_EQ(p.buttons[n].button, n);
        EXPECT_EQ(p.buttons[n].function, expected) << "button " << n;
        EXPECT_EQ(p.buttons[n].defaultFunction, expected) << "button " << n;
        EXPECT_EQ(p.buttons[n].parameter, 0);
        EXPECT_TRUE(p.macros[n].isEmpty());
    }
}

TEST(Profile, ResetKeepsIdentityAndMacroCopies) {
    profiles::Profile p;
    p.name = u"Fast";
    p.index = 3;
    p.filePath = "/data/Default4.profile";
    p.enabled = 0;
    p.pointerSpeed = 9;
    p.accelerationLevel = 3;
    p.colors[2] = 0x123456;
    p.buttons[3] = {3, 14, 20, 3};
    p.macros[3] = profiles::ProfileMacro(u"m", 20);
    p.macros[3].appendEvent({1, 65, 0, 10});

    // Reset restores the mouse settings and buttons but leaves the name, index, file path and
    // attached macros as they were.
    p.resetToDefaults();

    const profiles::Profile defaults;
    EXPECT_EQ(p.enabled, 1);
    EXPECT_EQ(p.pointerSpeed, defaults.pointerSpeed);
    EXPECT_EQ(p.accelerationLevel, 1);
    EXPECT_EQ(p.colors, defaults.colors);
    EXPECT_EQ(p.buttons, defaults.buttons);
    EXPECT_EQ(p.name, u"Fast");
    EXPECT_EQ(p.index, 3);
    EXPECT_EQ(p.filePath, "/data/Default4.profile");
    EXPECT_EQ(p.macros[3].name, u"m");
    EXPECT_EQ(p.macros[3].events.size(), 1u);
}

TEST(Profile, AttachMacro) {
    profiles::Profile p;
    // Button 3 gets function 14 with parameter 21, matching the macro id 21 below; button 4 keeps
    // its default function and takes no copy.
    p.buttons[3].function = 14;
    p.buttons[3].parameter = 21;

    profiles::ProfileMacro copy(u"combo", 21);
    copy.appendEvent({1, 65, 0, 5});
    p.attachMacro(3, copy);
    EXPECT_EQ(p.macros[3], copy);
    EXPECT_EQ(p.macroNameOf(3), u"combo");

    // A button that holds no macro does not take the copy.
    p.attachMacro(4, copy);
    EXPECT_TRUE(p.macros[4].isEmpty());

    // The macro is gone from the library: the button goes back to "Forward".
    p.attachMacro(3, std::nullopt);
    // Clearing falls back to the button's default function, which is 3 for button 3, and zeroes
    // the parameter.
    EXPECT_EQ(p.buttons[3].function, 3);
    EXPECT_EQ(p.buttons[3].parameter, 0);

    p.attachMacro(9, copy); // out of range: nothing happens
    EXPECT_EQ(p.macroNameOf(9), u"");
}

TEST(Profile, FunctionTexts) {
    EXPECT_EQ(profiles::buttonFunctionText(0), u"Left Click");
    EXPECT_EQ(profiles::buttonFunctionText(13), u"Single key assign...");
    EXPECT_EQ(profiles::buttonFunctionText(15), u"Disable Button");
    // Codes 7 and 16 give an empty text rather than failing.
    EXPECT_EQ(profiles::buttonFunctionText(7), u"");
    EXPECT_EQ(profiles::buttonFunctionText(16), u"");
}

TEST(Profile, StartupProfilesAreNamedNumberedAndPlaced) {
    const auto profiles = profiles::makeStartupProfiles("/home/u/.local/share/Ulvaro/TIRA");
    for (std::size_t i = 0; i < profiles::kProfileCount; ++i) {
        EXPECT_EQ(profiles[i].index, i);
        // The digit comes from u'1' plus the index, and each file is DefaultN.profile in the
        // Profiles folder under the data folder.
        EXPECT_EQ(profiles[i].name, u"Profile" + std::u16string(1, static_cast<char16_t>(u'1' + i)));
        EXPECT_EQ(profiles[i].filePath, std::filesystem::path("/home/u/.local/share/Ulvaro/TIRA/Profiles") /
                                            ("Default" + std::to_string(i + 1) + ".profile"));
    }
}

using RecordingSettings = test::RecordingMouseSettings;

TEST(ApplySystemMouseSettings, HandsOverTheFourSettings) {
    profiles::Profile p;
    p.doubleClickSetting = 1000;
    p.pointerSpeed = 10;
    p.scrollLines = 5;
    RecordingSettings settings;
    EXPECT_TRUE(profiles::applySystemMouseSettings(&p, settings));
    EXPECT_THAT(settings.doubleClick, ElementsAre(600));
    EXPECT_THAT(settings.mouseSpeed, ElementsAre(20));
    EXPECT_THAT(settings.wheel, ElementsAre(5));
    EXPECT_THAT(settings.acceleration, ElementsAre(platform::MouseAcceleration{0, 0, 0}));
}

TEST(ApplySystemMouseSettings, WheelByPageOrLeftAlone) {
    profiles::Profile p;
    p.scrollByLines = 0;
    p.scrollByPage = 1;
    RecordingSettings byPage;
    profiles::applySystemMouseSettings(&p, byPage);
    // With lines off and page on, the wheel gets kWheelScrollPage; with both off no wheel value is
    // sent at all, while the double-click still is.
    EXPECT_THAT(byPage.wheel, ElementsAre(platform::kWheelScrollPage));

    p.scrollByPage = 0;
    RecordingSettings neither;
    profiles::applySystemMouseSettings(&p, neither);
    EXPECT_TRUE(neither.wheel.empty());
    EXPECT_EQ(neither.doubleClick.size(), 1u);
}

TEST(ApplySystemMouseSettings, AccelerationFollowsTheLevel) {
    profiles::Profile p;
    p.accelerationEnabled = 1;
    const std::vector<std::pair<std::int16_t, platform::MouseAcceleration>> cases{
        {1, {10, 0, 1}}, {2, {6, 10, 1}}, {3, {4, 8, 2}}, {0, {10, 0, 1}}, {7, {4, 8, 2}}};
    for (const auto& [level, expected] : cases) {
        p.accelerationLevel = level;
        RecordingSettings settings;
        profiles::applySystemMouseSettings(&p, settings);
        EXPECT_THAT(settings.acceleration, ElementsAre(expected)) << "level " << level;
    }
}

TEST(ApplySystemMouseSettings, NoProfileDoesNothingAndRefusalsAreReported) {
    RecordingSettings settings;
    // A null profile counts as success and sends nothing.
    EXPECT_TRUE(profiles::applySystemMouseSettings(nullptr, settings));
    EXPECT_TRUE(settings.doubleClick.empty() && settings.acceleration.empty());

    profiles::Profile p;
    settings.accept = false;
    // When every call is refused, the result is false.
    EXPECT_FALSE(profiles::applySystemMouseSettings(&p, settings));
    EXPECT_EQ(settings.acceleration.size(), 1u); // a refusal does not stop the others
}

} // namespace
} // namespace tira
