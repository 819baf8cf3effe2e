#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "device/DeviceCommands.h"
#include "profiles/ProfileImage.h"
#include "sim/VirtualTira.h"
#include "support/ScriptedHid.h"

namespace tira {
namespace {

using ::testing::ElementsAre;

struct Rig {
    platform::VirtualClock clock;
    sim::VirtualTira mouse{clock};
    device::MouseLink link{mouse, clock};
    Rig() { EXPECT_TRUE(link.openMouseDevice()); }
};

struct CommandCase {
    const char* name;
    std::function<device::CommandResult(device::MouseLink&)> call;
    std::array<std::uint8_t, 3> bytes; // command, sub-command, argument
    std::uint32_t waitMs;
    bool waitsAfterFailedSend;
};

class Commands : public ::testing::TestWithParam<CommandCase> {};

TEST_P(Commands, SendTheirBytesAndWait) {
    const CommandCase& c = GetParam();
    Rig rig;
    EXPECT_EQ(c.call(rig.link), device::DeviceResult::Done);
    ASSERT_EQ(rig.mouse.commandsReceived().size(), 1u);
    wire::CommandReport expected{};
    expected[0] = 0x60;
    expected[1] = c.bytes[0];
    expected[2] = c.bytes[1];
    expected[5] = c.bytes[2];
    EXPECT_EQ(rig.mouse.commandsReceived()[0], expected);
    EXPECT_THAT(rig.clock.sleeps(), ElementsAre(c.waitMs));
}

TEST_P(Commands, AFailedSendIsAFailureAndSkipsThePoll) {
    const CommandCase& c = GetParam();
    Rig rig;
    rig.mouse.faults().failSetFeature(1, platform::HidErrorKind::AccessDenied);
    EXPECT_EQ(c.call(rig.link), device::DeviceResult::Failed);
    EXPECT_EQ(rig.mouse.getFeatureCount(), 0u);
    if (c.waitsAfterFailedSend) {
        EXPECT_THAT(rig.clock.sleeps(), ElementsAre(c.waitMs));
    } else {
        EXPECT_TRUE(rig.clock.sleeps().empty());
    }
}

std::uint8_t scratch = 0;
device::FirmwareVersionRecord version;

INSTANTIATE_TEST_SUITE_P(
    DeviceCommands, Commands,
    ::testing::Values(CommandCase{"ReadFirmwareVersion",
                                  [](device::MouseLink& l) { return device::readFirmwareVersion(l, version); },
                                  {0x02, 0, 0},
                                  50,
                                  false},
                      CommandCase{"ReadActiveProfile",
                                  [](device::MouseLink& l) { return device::readActiveProfile(l, scratch); },
                                  {0x03, 0, 0},
                                  10,
                                  false},
                      CommandCase{"ActivateProfile",
                                  [](device::MouseLink& l) { return device::activateProfile(l, 3); },
                                  {0x04, 0, 3},
                                  1500,
                                  false},
                      CommandCase{"StartSurfaceAnalysis",
                                  [](device::MouseLink& l) { return device::startSurfaceAnalysis(l); },
                                  {0x05, 1, 0},
                                  10,
                                  true},
                      CommandCase{"ReadSurfaceQuality",
                                  [](device::MouseLink& l) { return device::readSurfaceQuality(l, scratch); },
                                  {0x05, 2, 0},
                                  10,
                                  true},
                      CommandCase{"TestLiftOffDistance",
                                  [](device::MouseLink& l) { return device::testLiftOffDistance(l, 31); },
                                  {0x06, 1, 31},
                                  20,
                                  true},
                      CommandCase{"SaveLiftOffDistance",
                                  [](device::MouseLink& l) { return device::saveLiftOffDistance(l, 6); },
                                  {0x06, 2, 6},
                                  200,
                                  true}),
    [](const ::testing::TestParamInfo<CommandCase>& row) { return std::string(row.param.name); });

TEST(DeviceCommands, ActivateProfileTakesAtLeastOneAndAHalfSeconds) {
    Rig rig;
    const std::uint64_t start = rig.clock.nowMs();
    EXPECT_EQ(device::activateProfile(rig.link, 3), device::DeviceResult::Done);
    EXPECT_GE(rig.clock.nowMs() - start, 1500u);
    EXPECT_EQ(rig.mouse.state().activeProfile, 3);
}

TEST(DeviceCommands, RepliesAreReadIntoTheOutputs) {
    Rig rig;
    rig.mouse.setFirmwareVersion(0x007C);
    device::FirmwareVersionRecord record;
    ASSERT_EQ(device::readFirmwareVersion(rig.link, record), device::DeviceResult::Done);
    EXPECT_EQ(record.version, 124);
    EXPECT_EQ(wire::firmwareVersionText(record.version), "1.24");
    EXPECT_EQ(std::string(record.extra.begin(), record.extra.end()), "VIRTUAL-TIRA");

    rig.mouse.setSurfaceQuality(201);
    std::uint8_t quality = 0;
    ASSERT_EQ(device::readSurfaceQuality(rig.link, quality), device::DeviceResult::Done);
    EXPECT_EQ(quality, 201);

    ASSERT_EQ(device::saveLiftOffDistance(rig.link, device::clampLiftOffForDevice(40)), device::DeviceResult::Done);
    EXPECT_EQ(rig.mouse.state().storedLiftOff, 31);
    ASSERT_EQ(device::testLiftOffDistance(rig.link, device::clampLiftOffForDevice(2)), device::DeviceResult::Done);
    EXPECT_EQ(rig.mouse.state().testedLiftOff, 6);
}

TEST(DeviceCommands, OutputsStayUntouchedOnFailure) {
    Rig rig;
    rig.mouse.faults().queueReplyStatuses({4, 4, 4});
    device::FirmwareVersionRecord record;
    record.version = 777;
    EXPECT_EQ(device::readFirmwareVersion(rig.link, record), device::DeviceResult::Failed);
    EXPECT_EQ(record.version, 777);
}

// A mouse whose reply says profile 5, which no mouse has.
class OutOfRangeMouse final : public platform::HidTransport {
public:
    class Device final : public platform::HidDevice {
    public:
        platform::HidError setFeature(std::span<const std::uint8_t>) override { return {}; }
        platform::HidError getFeature(std::span<std::uint8_t> report) override {
            std::fill(report.begin(), report.end(), 0);
            report[0] = 0x60;
            report[1] = 1;
            report[16] = 5;
            return {};
        }
    };
    std::vector<platform::HidInterfaceInfo> enumerate() override {
        return {{"x/22D4/130C", 0x22D4, 0x130C, 0xFF01, 2}};
    }
    std::unique_ptr<platform::HidDevice> open(const std::string&, platform::HidError&) override {
        return std::make_unique<Device>();
    }
};

TEST(DeviceCommands, ActiveProfileAboveFourIsAFailure) {
    platform::VirtualClock clock;
    OutOfRangeMouse mouse;
    device::MouseLink link(mouse, clock);
    ASSERT_TRUE(link.openMouseDevice());
    std::uint8_t index = 2;
    EXPECT_EQ(device::readActiveProfile(link, index), device::DeviceResult::Failed);
    EXPECT_EQ(index, 2);
}

// What a failed command says beside its DeviceResult: the HID error kind, its
// Windows number and what was wrong.
TEST(DeviceCommands, FailuresCarryTheirReason) {
    struct Case {
        const char* name;
        std::function<void(test::ScriptedDevice&)> script;
        platform::HidErrorKind kind;
        int windowsError;
        const char* reasonPart;
    };
    const std::vector<Case> cases{
        {"send refused", [](test::ScriptedDevice& d) { d.failSet(platform::HidErrorKind::AccessDenied); },
         platform::HidErrorKind::AccessDenied, 5, "(5)"},
        {"gone while polling",
         [](test::ScriptedDevice& d) {
             d.acceptSets(1);
             d.failGet(platform::HidErrorKind::DeviceGone);
         },
         platform::HidErrorKind::DeviceGone, 1167, "(1167)"},
        {"always busy",
         [](test::ScriptedDevice& d) {
             d.acceptSets(1);
             for (int i = 0; i < 3; ++i) d.reply(0x60, 4);
         },
         platform::HidErrorKind::Other, 31, "the mouse stayed busy (31)"},
        {"no such profile",
         [](test::ScriptedDevice& d) {
             d.acceptSets(1);
             d.reply(0x60, 1, 64, {{16, 7}});
         },
         platform::HidErrorKind::Other, 31, "profile index 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::VirtualClock clock;
        test::ScriptedTransport hid;
        device::MouseLink link(hid, clock);
        ASSERT_TRUE(link.openMouseDevice());
        c.script(hid.device);
        std::uint8_t index = 9;
        const device::CommandResult result = device::readActiveProfile(link, index);
        EXPECT_EQ(result, device::DeviceResult::Failed);
        EXPECT_EQ(result.error.kind, c.kind);
        EXPECT_EQ(result.windowsError(), c.windowsError);
        EXPECT_NE(result.reason().find(c.reasonPart), std::string::npos) << result.reason();
        EXPECT_EQ(index, 9);
    }

    // Too long for the mouse: nothing is sent (the strict fake would fail the test).
    platform::VirtualClock clock;
    test::ScriptedTransport hid;
    device::MouseLink link(hid, clock);
    ASSERT_TRUE(link.openMouseDevice());
    profiles::Profile tooLong;
    tooLong.buttons[0] = {0, 14, 20, 0};
    tooLong.macros[0] = profiles::ProfileMacro(u"m", 20);
    tooLong.macros[0].events.assign(165, profiles::MacroEvent{1, 65, 0, 1});
    const device::CommandResult result = device::writeProfileImage(link, tooLong);
    EXPECT_EQ(result, device::DeviceResult::MacrosTooLong);
    EXPECT_EQ(result.windowsError(), 0);
    EXPECT_EQ(result.reason(), "its macros are too long for the mouse");
    EXPECT_TRUE(device::CommandResult{}.reason().empty());
}

TEST(DeviceCommands, LiftOffClamp) {
    const std::vector<std::pair<int, int>> cases{{40, 31}, {2, 6}, {6, 6}, {31, 31}, {12, 12}, {-5, 6}, {300, 31}};
    for (const auto& [value, sent] : cases) EXPECT_EQ(device::clampLiftOffForDevice(value), sent) << value;
}

TEST(DeviceCommands, SurfaceQualityLevels) {
    const std::vector<std::pair<int, int>> cases{{0, 0},  {1, 0},  {2, 1},  {10, 1}, {11, 2},  {15, 2},
                                                 {16, 3}, {45, 8}, {46, 9}, {50, 9}, {51, 10}, {255, 10}};
    for (const auto& [reading, level] : cases) {
        EXPECT_EQ(device::surfaceQualityLevel(static_cast<std::uint8_t>(reading)), level) << reading;
    }
}

profiles::Profile profileWithMacro(std::size_t events) {
    profiles::Profile p;
    p.index = 2;
    p.buttons[0].function = 14;
    p.buttons[0].parameter = 20;
    p.macros[0] = profiles::ProfileMacro(u"m", 20);
    for (std::size_t i = 0; i < events; ++i) p.macros[0].appendEvent({1, 65, 0, 1});
    return p;
}

TEST(WriteProfileImage, SendsBothHalvesWithTheirPauses) {
    Rig rig;
    const profiles::Profile p = profileWithMacro(3);
    EXPECT_EQ(device::writeProfileImage(rig.link, p), device::DeviceResult::Done);
    EXPECT_EQ(rig.mouse.setFeatureCount(), 2u);
    EXPECT_EQ(rig.mouse.getFeatureCount(), 2u);
    EXPECT_THAT(rig.clock.sleeps(), ElementsAre(60u, 60u));
    EXPECT_EQ(rig.mouse.state().images[2], *buildProfileImage(p));
}

TEST(WriteProfileImage, TooLongSendsNothing) {
    Rig rig;
    EXPECT_EQ(device::writeProfileImage(rig.link, profileWithMacro(165)), device::DeviceResult::MacrosTooLong);
    EXPECT_EQ(rig.mouse.setFeatureCount(), 0u);
    EXPECT_TRUE(rig.clock.sleeps().empty());
}

TEST(WriteProfileImage, AFailedHalfStopsTheUpload) {
    Rig rig;
    rig.mouse.faults().failSetFeature(2, platform::HidErrorKind::AccessDenied); // the second half
    const profiles::Profile p = profileWithMacro(1);
    EXPECT_EQ(device::writeProfileImage(rig.link, p), device::DeviceResult::Failed);
    EXPECT_EQ(rig.mouse.getFeatureCount(), 1u);             // only the first half's reply was polled
    EXPECT_THAT(rig.clock.sleeps(), ElementsAre(60u, 60u)); // the pause comes after a failed send too
    const profiles::ProfileImage stored = rig.mouse.state().images[2];
    EXPECT_TRUE(std::equal(stored.begin(), stored.begin() + 1024, profiles::buildProfileImage(p)->begin()));

    Rig second;
    second.mouse.faults().queueReplyStatuses({4, 4, 4}); // first half never confirmed
    EXPECT_EQ(device::writeProfileImage(second.link, p), device::DeviceResult::Failed);
    EXPECT_EQ(second.mouse.setFeatureCount(), 1u);
}

TEST(WriteProfileImage, TransientErrorIsSentAgainOnce) {
    Rig rig;
    rig.mouse.faults().failSetFeature(1, platform::HidErrorKind::InvalidParameter);
    EXPECT_EQ(device::writeProfileImage(rig.link, profiles::Profile{}), device::DeviceResult::Done);
    EXPECT_EQ(rig.mouse.setFeatureCount(), 3u);
}

} // namespace
} // namespace tira
