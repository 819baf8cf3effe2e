#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "device/Apply.h"
#include "device/DeviceWatch.h"
#include "profiles/ProfileImage.h"
#include "sim/VirtualTira.h"

namespace tira {
namespace {

TEST(DeviceWatch, InterfacePathMatching) {
    const std::vector<std::pair<std::string, bool>> cases{
        {R"(\\?\hid#vid_22d4&pid_130c&mi_01#7&1a2b#{4d1e55b2-f16f-11cf-88cb-001111000030})", true},
        {R"(\\?\HID#VID_22D4&PID_130C#abc)", true},
        {"/sys/devices/pci0000:00/usb1/1-2/1-2:1.1/0003:22D4:130C.0004/hidraw/hidraw3", true},
        {"x22D4130C", true},
        {"22D4130C", false}, // "22D4" at the very start does not count
        {"x130C22d4", true},
        {R"(\\?\hid#vid_22d4&pid_1234#x)", false}, // only the vendor
        {R"(\\?\hid#vid_1234&pid_130c#x)", false},
        {"0003:22D4:130B.0001", false}, // the bootloader is not the mouse the program talks to
        {"", false},
    };
    for (const auto& [path, matches] : cases) EXPECT_EQ(device::isTiraInterfacePath(path), matches) << path;
}

struct Program {
    platform::VirtualClock clock;
    sim::VirtualTira mouse{clock};
    device::MouseLink link{mouse, clock};
    device::DeviceWatch watch{link};
    std::array<profiles::Profile, profiles::kProfileCount> profiles = profiles::makeStartupProfiles("/data");
};

profiles::Profile& decorate(profiles::Profile& p, std::size_t i) {
    p.lightingZoneMask = static_cast<std::int32_t>(i);
    p.colors[0] = 0x0000FF * static_cast<std::uint32_t>(i + 1);
    p.buttons[1] = {1, 13, static_cast<std::int16_t>(65 + i), 1};
    p.buttons[3] = {3, 14, static_cast<std::int16_t>(30 + i), 3};
    p.macros[3] = profiles::ProfileMacro(u"m", static_cast<std::int32_t>(30 + i));
    for (std::size_t e = 0; e <= i; ++e) p.macros[3].appendEvent({1, static_cast<std::int16_t>(66 + e), 0, 10});
    return p;
}

TEST(ApplyProfilesToMouse, WritesAllFiveAndActivatesTheCurrentOne) {
    Program program;
    for (std::size_t i = 0; i < profiles::kProfileCount; ++i) decorate(program.profiles[i], i);
    const device::ApplyDeviceResult result = device::applyProfilesToMouse(program.link, program.profiles, 3);
    EXPECT_TRUE(result.ok) << result.message;
    for (std::size_t i = 0; i < profiles::kProfileCount; ++i) {
        EXPECT_EQ(result.writes[i], device::DeviceResult::Done);
        EXPECT_EQ(program.mouse.state().images[i], *buildProfileImage(program.profiles[i])) << "profile " << i + 1;
    }
    EXPECT_EQ(program.mouse.state().activeProfile, 3);
    EXPECT_EQ(program.mouse.commandsReceived().back()[1], 0x04);
}

TEST(ApplyProfilesToMouse, AbsentMouseSendsNothing) {
    Program program;
    program.mouse.unplug();
    const device::ApplyDeviceResult result = device::applyProfilesToMouse(program.link, program.profiles, 0);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "TIRA mouse not found");
    EXPECT_EQ(result.reason, "no TIRA is connected");
    for (const device::CommandResult& write : result.writes)
        EXPECT_EQ(write.error.kind, platform::HidErrorKind::NotOpen);
    EXPECT_EQ(program.mouse.setFeatureCount(), 0u);
    EXPECT_FALSE(program.link.isOpen());
}

TEST(ApplyProfilesToMouse, TooLongProfileIsSkippedAndFailedActivationReported) {
    Program program;
    profiles::Profile& p = program.profiles[1];
    p.buttons[0] = {0, 14, 20, 0};
    p.macros[0] = profiles::ProfileMacro(u"long", 20);
    p.macros[0].events.assign(165, profiles::MacroEvent{1, 65, 0, 1});
    const device::ApplyDeviceResult result = device::applyProfilesToMouse(program.link, program.profiles, 0);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.writes[1], device::DeviceResult::MacrosTooLong);
    EXPECT_EQ(program.mouse.state().images[1], profiles::ProfileImage{}); // the mouse keeps what it had

    program.mouse.faults().failSetFeature(9,
                                          platform::HidErrorKind::AccessDenied); // the activation, after eight halves
    const device::ApplyDeviceResult failed = device::applyProfilesToMouse(program.link, program.profiles, 0);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.message, "TIRA mouse not found");
    EXPECT_EQ(failed.reason, "activating profile 1: injected fault (5)");
}

TEST(DeviceWatch, ArrivalShowsTheVersionAndRemovalClearsIt) {
    Program program;
    program.mouse.unplug();
    std::vector<std::pair<std::string, bool>> events;
    program.mouse.setDeviceChangeListener(
        [&](const std::string& path, bool arrived) { events.emplace_back(path, arrived); });
    program.mouse.setFirmwareVersion(131);

    program.mouse.plug();
    ASSERT_EQ(events.size(), 2u);
    std::optional<std::string> label;
    for (const auto& [path, arrived] : events) {
        if (auto text = program.watch.onArrival(path)) label = text;
    }
    EXPECT_EQ(label, "1.31");
    EXPECT_GE(program.clock.nowMs(), 900u);
    EXPECT_TRUE(program.link.devicePresent());

    EXPECT_EQ(program.watch.onRemoval(program.mouse.vendorCollectionPath()), "-.--");
    EXPECT_FALSE(program.link.isOpen());
    EXPECT_FALSE(program.link.devicePresent());
    EXPECT_EQ(program.watch.onArrival("/dev/some-keyboard"), std::nullopt);
    EXPECT_EQ(program.watch.onRemoval("/dev/some-keyboard"), std::nullopt);
}

TEST(DeviceWatch, ArrivalThatCannotOpenLeavesTheLabel) {
    Program program;
    program.mouse.unplug();
    EXPECT_EQ(program.watch.onArrival("0003:22D4:130C.0009"), std::nullopt);
}

TEST(DeviceWatch, PollFollowsTheMouse) {
    Program program;
    ASSERT_TRUE(program.link.openMouseDevice());

    // The first reading counts as a change, even for profile 1.
    auto poll = program.watch.pollActiveProfile(true, false, program.profiles);
    EXPECT_TRUE(poll.changed);
    EXPECT_EQ(poll.profileToSelect, 0u);
    EXPECT_FALSE(program.watch.pollActiveProfile(true, false, program.profiles).changed);

    program.mouse.pressProfileButton();
    const std::size_t sent = program.mouse.setFeatureCount();
    EXPECT_FALSE(program.watch.pollActiveProfile(false, false, program.profiles).changed); // window not in front
    EXPECT_FALSE(program.watch.pollActiveProfile(true, true, program.profiles).changed);   // Apply running
    EXPECT_EQ(program.mouse.setFeatureCount(), sent);

    // A failed read (a gone mouse drops the handle instead: MouseLinkTest).
    program.mouse.faults().failGetFeature(1, platform::HidErrorKind::AccessDenied);
    EXPECT_FALSE(program.watch.pollActiveProfile(true, false, program.profiles).changed);
    EXPECT_EQ(program.watch.lastSeenActiveProfile(), 0);

    poll = program.watch.pollActiveProfile(true, false, program.profiles);
    EXPECT_TRUE(poll.changed);
    EXPECT_EQ(poll.profileToSelect, 1u);

    // No profile holds the index: a change with nothing to select.
    program.profiles[2].index = 7;
    program.mouse.selectProfileOnMouse(2);
    poll = program.watch.pollActiveProfile(true, false, program.profiles);
    EXPECT_TRUE(poll.changed);
    EXPECT_EQ(poll.profileToSelect, std::nullopt);
    // The poll only reads: it never activates a profile.
    for (const wire::CommandReport& command : program.mouse.commandsReceived()) EXPECT_NE(command[1], 0x04);
}

TEST(DeviceWatch, PollWithoutADeviceDoesNothing) {
    Program program;
    EXPECT_FALSE(program.watch.pollActiveProfile(true, false, program.profiles).changed);
    EXPECT_EQ(program.mouse.getFeatureCount(), 0u);
}

} // namespace
} // namespace tira
