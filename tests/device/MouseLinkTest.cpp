#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "device/Apply.h"
#include "device/DeviceCommands.h"
#include "device/MouseLink.h"
#include "sim/VirtualTira.h"
#include "support/ScriptedHid.h"

namespace tira {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

struct ExchangeCase {
    const char* name;
    std::vector<std::uint8_t> statuses; // answered before the mouse's own reply
    int setErrorTimes;                  // how many set-features in a row fail ...
    int setError;                       // ... with this Windows error number
    bool expectDone;
    std::size_t expectSends;
    std::size_t expectPolls;
    std::vector<std::uint32_t> expectSleeps;
};

class ExchangeRules : public ::testing::TestWithParam<ExchangeCase> {};

// readActiveProfile is the plainest command: send, 10 ms, poll.
TEST_P(ExchangeRules, SendsPollsAndWaitsAsTheMouseExpects) {
    const ExchangeCase& c = GetParam();
    platform::VirtualClock clock;
    sim::VirtualTira mouse(clock);
    device::MouseLink link(mouse, clock);
    ASSERT_TRUE(link.openMouseDevice());
    mouse.selectProfileOnMouse(2);
    mouse.faults().queueReplyStatuses(c.statuses);
    for (int i = 1; i <= c.setErrorTimes; ++i)
        mouse.faults().failSetFeature(i, platform::hidErrorKindFromWindows(c.setError));

    std::uint8_t index = 9;
    const device::CommandResult result = device::readActiveProfile(link, index);

    EXPECT_EQ(result == device::DeviceResult::Done, c.expectDone);
    EXPECT_EQ(index, c.expectDone ? 2 : 9);
    EXPECT_EQ(mouse.setFeatureCount(), c.expectSends);
    EXPECT_EQ(mouse.getFeatureCount(), c.expectPolls);
    EXPECT_THAT(clock.sleeps(), ElementsAreArray(c.expectSleeps));
}

INSTANTIATE_TEST_SUITE_P(
    MouseLink, ExchangeRules,
    ::testing::Values(ExchangeCase{"plain", {}, 0, 0, true, 1, 1, {10}},
                      ExchangeCase{"busy_busy_busy", {4, 4, 4}, 0, 0, false, 1, 3, {10, 20, 20}},
                      ExchangeCase{"other_other_busy", {0, 0, 4}, 0, 0, false, 1, 3, {10}},
                      ExchangeCase{"busy_then_done", {4}, 0, 0, true, 1, 2, {10, 20}},
                      ExchangeCase{"busy_other_busy", {4, 0, 4}, 0, 0, false, 1, 3, {10, 20}},
                      ExchangeCase{"four_others_then_done", {0, 3, 0, 7}, 0, 0, true, 1, 5, {10}},
                      ExchangeCase{"busy_and_others_then_done", {4, 0, 0, 4}, 0, 0, true, 1, 5, {10, 20, 20}},
                      // Five answers and no "done": a failure, not a reply full of zeros.
                      ExchangeCase{"five_others", {0, 0, 0, 0, 0}, 0, 0, false, 1, 5, {10}},
                      ExchangeCase{"error_87_resent", {}, 1, 87, true, 2, 1, {10}},
                      ExchangeCase{"error_21_resent", {}, 1, 21, true, 2, 1, {10}},
                      ExchangeCase{"error_23_resent", {}, 1, 23, true, 2, 1, {10}},
                      ExchangeCase{"error_29_resent", {}, 1, 29, true, 2, 1, {10}},
                      ExchangeCase{"error_1627_resent", {}, 1, 1627, true, 2, 1, {10}},
                      ExchangeCase{"error_87_twice_fails", {}, 2, 87, false, 2, 0, {}},
                      ExchangeCase{"error_5_not_resent", {}, 1, 5, false, 1, 0, {}},
                      ExchangeCase{"device_gone_not_resent", {}, 1, 1167, false, 1, 0, {}}),
    [](const ::testing::TestParamInfo<ExchangeCase>& row) { return std::string(row.param.name); });

TEST(MouseLink, FindsTheVendorCollectionAfterThePointerOne) {
    platform::VirtualClock clock;
    sim::VirtualTira mouse(clock);
    device::MouseLink link(mouse, clock);
    const auto interfaces = mouse.enumerate();
    ASSERT_EQ(interfaces.size(), 2u);
    EXPECT_EQ(interfaces[0].usagePage, 0x0001); // the pointer collection is listed first

    EXPECT_TRUE(link.openMouseDevice());
    EXPECT_TRUE(link.devicePresent());
    EXPECT_EQ(link.capabilities().path, mouse.vendorCollectionPath());
}

TEST(MouseLink, NoMouseMeansNoHandleAndNothingSent) {
    platform::VirtualClock clock;
    sim::VirtualTira mouse(clock);
    mouse.unplug();
    device::MouseLink link(mouse, clock);
    EXPECT_FALSE(link.openMouseDevice());
    EXPECT_FALSE(link.isOpen());
    EXPECT_FALSE(link.devicePresent());
    const wire::CommandReport request = wire::buildCommandReport(3, 0, 0);
    EXPECT_FALSE(link.sendFeatureReport(request));
    wire::CommandReport reply{0x60};
    EXPECT_FALSE(link.receiveReply(reply));
    EXPECT_EQ(link.lastError().kind, platform::HidErrorKind::NotOpen);
    EXPECT_EQ(mouse.setFeatureCount() + mouse.getFeatureCount(), 0u);
}

TEST(MouseLink, AHandleOfAnUnpluggedMouseFailsUntilReopened) {
    platform::VirtualClock clock;
    sim::VirtualTira mouse(clock);
    device::MouseLink link(mouse, clock);
    ASSERT_TRUE(link.openMouseDevice());
    mouse.unplug();
    mouse.plug();
    std::uint8_t index = 0;
    EXPECT_EQ(device::readActiveProfile(link, index), device::DeviceResult::Failed);
    EXPECT_EQ(link.lastError().kind, platform::HidErrorKind::DeviceGone);
    ASSERT_TRUE(link.openMouseDevice());
    EXPECT_EQ(device::readActiveProfile(link, index), device::DeviceResult::Done);
}

// A send or a read that finds the mouse gone drops the handle and the present flag,
// though no removal was seen: the next Apply, after the mouse is back, opens it anew.
TEST(MouseLink, AGoneMouseIsOpenedAgainByTheNextApply) {
    platform::VirtualClock clock;
    sim::VirtualTira mouse(clock);
    device::MouseLink link(mouse, clock);
    ASSERT_TRUE(link.openMouseDevice());
    const std::array<profiles::Profile, profiles::kProfileCount> profiles = profiles::makeStartupProfiles("/data");
    for (const bool onSend : {true, false}) {
        SCOPED_TRACE(onSend ? "send" : "read");
        mouse.unplug();
        mouse.plug();
        std::uint8_t index = 0;
        if (!onSend) {
            // The mouse goes between the command and its reply.
            ASSERT_TRUE(link.openMouseDevice());
            mouse.faults().unplugBeforeReport(2);
        }
        EXPECT_EQ(device::readActiveProfile(link, index), device::DeviceResult::Failed);
        EXPECT_EQ(link.lastError().kind, platform::HidErrorKind::DeviceGone);
        EXPECT_FALSE(link.isOpen());
        EXPECT_FALSE(link.devicePresent());
        if (!onSend) mouse.plug();
        const device::ApplyDeviceResult applied = device::applyProfilesToMouse(link, profiles, 2);
        EXPECT_TRUE(applied.complete()) << applied.reason;
        EXPECT_EQ(mouse.state().activeProfile, 2);
    }
}

// The strict fake: every report the link sends or asks for is scripted, and any
// other fails the test.
TEST(MouseLink, AScriptedMouseSeesExactlyTheReportsOfOneCommand) {
    platform::VirtualClock clock;
    test::ScriptedTransport hid;
    hid.interfaces = {{"pointer", 0x22D4, 0x130C, 0x0001, 2}, {"vendor", 0x22D4, 0x130C, 0xFF01, 2}};
    device::MouseLink link(hid, clock);
    ASSERT_TRUE(link.openMouseDevice());
    EXPECT_THAT(hid.opened, ElementsAre("vendor"));

    // Activate profile 3: the send fails once with 87 and goes again at once; the
    // mouse answers busy once, then done.
    hid.device.failSet(platform::HidErrorKind::InvalidParameter);
    hid.device.acceptSets(1);
    hid.device.reply(0x60, 4);
    hid.device.reply(0x60, 1);
    EXPECT_EQ(device::activateProfile(link, 2), device::DeviceResult::Done);

    const wire::CommandReport command = wire::buildCommandReport(0x04, 0, 2);
    const std::vector<std::uint8_t> expected(command.begin(), command.end());
    EXPECT_THAT(hid.device.sent, ElementsAre(expected, expected));
    std::vector<std::uint8_t> emptyReply(64, 0);
    emptyReply[0] = 0x60;
    EXPECT_THAT(hid.device.requested, ElementsAre(emptyReply, emptyReply));
    EXPECT_THAT(clock.sleeps(), ElementsAre(1500u, 20u));
    EXPECT_TRUE(hid.device.setResults.empty());
    EXPECT_TRUE(hid.device.getResults.empty());
}

TEST(HidErrors, WindowsNumbersAndRetries) {
    for (int number : {21, 23, 29, 87, 1627}) {
        EXPECT_TRUE(platform::isRetriedHidError(platform::hidErrorKindFromWindows(number))) << number;
        EXPECT_EQ(platform::windowsErrorNumber(platform::hidErrorKindFromWindows(number)), number);
    }
    for (int number : {5, 1167, 6, 31, 1234})
        EXPECT_FALSE(platform::isRetriedHidError(platform::hidErrorKindFromWindows(number))) << number;
    EXPECT_EQ(platform::hidErrorKindFromWindows(5), platform::HidErrorKind::AccessDenied);
    EXPECT_EQ(platform::hidErrorKindFromWindows(1234), platform::HidErrorKind::Other);
}

} // namespace
} // namespace tira
