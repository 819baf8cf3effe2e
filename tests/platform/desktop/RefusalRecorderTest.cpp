/*
 * Tests RefusalRecorder over ScriptedDesktop, a fake backend that logs each call as text and
 * answers from one flag per setting. The recorder passes every call on, keeps the settings the
 * desktop last refused, and takeNotice returns a sentence naming only the refusals not told
 * before. Most tests drive it through applySystemMouseSettings, which here sets double-click time,
 * speed, the wheel and acceleration in that order.
 */
#include "platform/desktop/RefusalRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/NoMouseSettings.h"
#include "profiles/SystemSettingsApply.h"

namespace tira {
namespace {

// A desktop that takes the settings it is told to and keeps what it was given.
class ScriptedDesktop : public platform::SystemMouseSettings {
public:
    bool setDoubleClickTime(std::int32_t milliseconds) override {
        calls.push_back("double-click " + std::to_string(milliseconds));
        return takes[0];
    }
    bool setMouseSpeed(std::int32_t speed) override {
        calls.push_back("speed " + std::to_string(speed));
        return takes[1];
    }
    bool setWheelScrollLines(std::int32_t lines) override {
        calls.push_back("wheel " + std::to_string(lines));
        return takes[2];
    }
    bool setMouseAcceleration(const platform::MouseAcceleration& value) override {
        calls.push_back("acceleration " + std::to_string(value.threshold1) + " " + std::to_string(value.threshold2) +
                        " " + std::to_string(value.acceleration));
        return takes[3];
    }

    // Index 0 answers double-click time, 1 speed, 2 the wheel and 3 acceleration; all are taken
    // until a test says otherwise.
    std::array<bool, 4> takes{true, true, true, true};
    std::vector<std::string> calls;
};

TEST(RefusalRecorderTest, PassesEveryValueOnAndNamesTheRefusedSettingsOnce) {
    ScriptedDesktop desktop;
    desktop.takes = {true, true, false, false};
    platform::RefusalRecorder recorder(desktop);
    profiles::Profile profile;
    profile.accelerationEnabled = 1;
    profile.accelerationLevel = 3;

    // The profile's defaults, with acceleration on at level 3, reach the desktop as the four calls
    // below; the apply returns false since two were refused.
    EXPECT_FALSE(profiles::applySystemMouseSettings(&profile, recorder));
    EXPECT_EQ(desktop.calls,
              (std::vector<std::string>{"double-click 800", "speed 10", "wheel 2", "acceleration 4 8 2"}));
    // Refusals are kept in the order of the calls, and the notice joins their names with commas.
    EXPECT_EQ(recorder.refused(), (std::vector<platform::MouseSetting>{platform::MouseSetting::WheelScrollLines,
                                                                       platform::MouseSetting::MouseAcceleration}));
    EXPECT_EQ(recorder.takeNotice(), "The desktop did not take: wheel scroll lines, mouse acceleration");

    // The next Apply meets the same refusals: they stay recorded but are not told again.
    EXPECT_FALSE(profiles::applySystemMouseSettings(&profile, recorder));
    EXPECT_EQ(recorder.refused().size(), 2u);
    EXPECT_EQ(recorder.takeNotice(), "");
}

TEST(RefusalRecorderTest, ASettingTakenInBetweenIsToldAgainWhenRefusedOnceMore) {
    ScriptedDesktop desktop;
    platform::RefusalRecorder recorder(desktop);
    desktop.takes[1] = false;
    EXPECT_FALSE(recorder.setMouseSpeed(4));
    EXPECT_EQ(recorder.takeNotice(), "The desktop did not take: mouse speed");

    // Once speed is taken it leaves the refused list, so a later refusal counts as new.
    desktop.takes[1] = true;
    EXPECT_TRUE(recorder.setMouseSpeed(6));
    EXPECT_TRUE(recorder.refused().empty());
    EXPECT_EQ(recorder.takeNotice(), "");

    desktop.takes[1] = false;
    desktop.takes[0] = false;
    // Speed is refused before double-click time, yet the notice names double-click time first: its
    // order is not the order of the refusals.
    EXPECT_FALSE(recorder.setMouseSpeed(8));
    EXPECT_FALSE(recorder.setDoubleClickTime(400));
    EXPECT_EQ(recorder.takeNotice(), "The desktop did not take: double-click time, mouse speed");
}

TEST(RefusalRecorderTest, AWheelLeftAloneIsNeitherTriedNorReported) {
    ScriptedDesktop desktop;
    desktop.takes[2] = false;
    platform::RefusalRecorder recorder(desktop);
    profiles::Profile profile;
    profile.scrollByLines = 0;
    profile.scrollByPage = 0;

    // With neither wheel field set the wheel is never called, so there are three calls, nothing is
    // refused and the apply returns true.
    EXPECT_TRUE(profiles::applySystemMouseSettings(&profile, recorder));
    EXPECT_EQ(desktop.calls.size(), 3u);
    EXPECT_EQ(recorder.takeNotice(), "");
}

TEST(RefusalRecorderTest, WithNoDesktopSettingsEverySettingIsNamed) {
    // NoMouseSettings refuses all four, and the default profile tries the wheel, so all four are
    // named.
    platform::NoMouseSettings nothing;
    platform::RefusalRecorder recorder(nothing);
    profiles::Profile profile;
    EXPECT_FALSE(profiles::applySystemMouseSettings(&profile, recorder));
    EXPECT_EQ(recorder.takeNotice(),
              "The desktop did not take: double-click time, mouse speed, wheel scroll lines, mouse acceleration");
}

} // namespace
} // namespace tira
