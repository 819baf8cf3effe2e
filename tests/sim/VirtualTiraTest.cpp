#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "device/DeviceCommands.h"
#include "sim/VirtualTira.h"

namespace tira {
namespace {

TEST(VirtualTira, TracesEveryReport) {
    VirtualClock clock(1000);
    sim::VirtualTira mouse(clock);
    std::ostringstream trace;
    mouse.setTrace(&trace);
    MouseLink link(mouse, clock);
    ASSERT_TRUE(link.openMouseDevice());
    mouse.faults().failSetFeature(2, HidErrorKind::AccessDenied);
    ASSERT_EQ(activateProfile(link, 1), DeviceResult::Done);
    EXPECT_EQ(activateProfile(link, 2), DeviceResult::Failed);

    std::istringstream lines(trace.str());
    std::string set, get, failed;
    std::getline(lines, set);
    std::getline(lines, get);
    std::getline(lines, failed);
    EXPECT_EQ(set, "{\"t\":1000,\"dir\":\"set\",\"id\":96,\"hex\":\"600400000001" + std::string(116, '0') + "\"}");
    EXPECT_TRUE(get.starts_with("{\"t\":2500,\"dir\":\"get\",\"id\":96,\"hex\":\"6001000000")) << get;
    EXPECT_EQ(failed, "{\"t\":2500,\"dir\":\"set\",\"id\":96,\"error\":5}");
}

TEST(VirtualTira, AnswersBusyWhilePolledTooEarly) {
    VirtualClock clock;
    sim::VirtualTira mouse(clock);
    MouseLink link(mouse, clock);
    ASSERT_TRUE(link.openMouseDevice());
    const CommandReport activate = buildCommandReport(0x04, 0, 1);
    ASSERT_TRUE(link.sendFeatureReport(activate));
    clock.advance(100); // far short of what the mouse needs to switch
    CommandReport reply{0x60};
    EXPECT_FALSE(link.receiveReply(reply)); // busy, busy, busy
}

TEST(VirtualTira, RejectsWhatNoMouseWouldAccept) {
    VirtualClock clock;
    sim::VirtualTira mouse(clock);
    MouseLink link(mouse, clock);
    ASSERT_TRUE(link.openMouseDevice());
    EXPECT_EQ(activateProfile(link, 5), DeviceResult::Failed);      // no such profile
    EXPECT_EQ(saveLiftOffDistance(link, 32), DeviceResult::Failed); // beyond the sensor
    const std::array<std::uint8_t, 10> shortReport{0x60, 2};
    EXPECT_FALSE(link.sendFeatureReport(shortReport));
    EXPECT_EQ(link.lastError().kind, HidErrorKind::InvalidParameter);
    EXPECT_EQ(mouse.state().activeProfile, 0);
    EXPECT_EQ(mouse.state().storedLiftOff, 12);
}

TEST(VirtualTira, UnplugBeforeAReport) {
    VirtualClock clock;
    sim::VirtualTira mouse(clock);
    MouseLink link(mouse, clock);
    ASSERT_TRUE(link.openMouseDevice());
    std::vector<bool> events;
    mouse.setDeviceChangeListener([&](const std::string&, bool arrived) { events.push_back(arrived); });
    mouse.faults().unplugBeforeReport(2); // the poll after the command
    std::uint8_t index = 0;
    EXPECT_EQ(readActiveProfile(link, index), DeviceResult::Failed);
    EXPECT_EQ(link.lastError().kind, HidErrorKind::DeviceGone);
    EXPECT_THAT(events, ::testing::ElementsAre(false, false));
    EXPECT_TRUE(mouse.enumerate().empty());
}

} // namespace
} // namespace tira
