/*
 * Drives a simulated mouse through the real device link on a virtual clock and checks what the
 * mouse records and what it refuses. The tests cover a trace line for each report, busy answers to
 * polls that come too early, commands no mouse would accept, and an unplug armed before a chosen
 * report. Faults are armed on the mouse after the link is open, and they count the reports the
 * following commands send.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "device/DeviceCommands.h"
#include "sim/VirtualTira.h"

namespace tira {
namespace {

// failSetFeature(2, ...) counts set reports, so the first activateProfile goes through and the
// second one's command is the report that fails.
TEST(VirtualTira, TracesEveryReport) {
    platform::VirtualClock clock(1000);
    sim::VirtualTira mouse(clock);
    std::ostringstream trace;
    mouse.setTrace(&trace);
    device::MouseLink link(mouse, clock);
    ASSERT_TRUE(link.openMouseDevice());
    mouse.faults().failSetFeature(2, platform::HidErrorKind::AccessDenied);
    ASSERT_EQ(device::activateProfile(link, 1), device::DeviceResult::Done);
    EXPECT_EQ(device::activateProfile(link, 2), device::DeviceResult::Failed);

    // The trace is one JSON object per line, in report order: the first command, its reply poll,
    // then the failed second command.
    std::istringstream lines(trace.str());
    std::string set, get, failed;
    std::getline(lines, set);
    std::getline(lines, get);
    std::getline(lines, failed);
    // A full command report is 64 bytes: the 12 hex digits spelled out plus 116 zeros make 128
    // digits. The time is the clock's starting 1000.
    EXPECT_EQ(set, "{\"t\":1000,\"dir\":\"set\",\"id\":96,\"hex\":\"600400000001" + std::string(116, '0') + "\"}");
    // By the poll the virtual clock has moved to 2500, and the second command's failure is stamped
    // with that same time.
    EXPECT_TRUE(get.starts_with("{\"t\":2500,\"dir\":\"get\",\"id\":96,\"hex\":\"6001000000")) << get;
    // A failed report is traced with its error kind in place of the bytes.
    EXPECT_EQ(failed, "{\"t\":2500,\"dir\":\"set\",\"id\":96,\"error\":5}");
}

TEST(VirtualTira, AnswersBusyWhilePolledTooEarly) {
    platform::VirtualClock clock;
    sim::VirtualTira mouse(clock);
    device::MouseLink link(mouse, clock);
    ASSERT_TRUE(link.openMouseDevice());
    const wire::CommandReport activate = wire::buildCommandReport(0x04, 0, 1);
    ASSERT_TRUE(link.sendFeatureReport(activate));
    clock.advance(100); // far short of what the mouse needs to switch
    wire::CommandReport reply{0x60};
    // Every poll inside the switching time gets a busy answer, so receiveReply returns false.
    EXPECT_FALSE(link.receiveReply(reply)); // busy, busy, busy
}

TEST(VirtualTira, RejectsWhatNoMouseWouldAccept) {
    platform::VirtualClock clock;
    sim::VirtualTira mouse(clock);
    device::MouseLink link(mouse, clock);
    ASSERT_TRUE(link.openMouseDevice());
    EXPECT_EQ(device::activateProfile(link, 5), device::DeviceResult::Failed);      // no such profile
    EXPECT_EQ(device::saveLiftOffDistance(link, 32), device::DeviceResult::Failed); // beyond the sensor
    const std::array<std::uint8_t, 10> shortReport{0x60, 2};
    // Ten bytes fall short of the 64-byte report the mouse takes, so the send is refused as an
    // invalid parameter.
    EXPECT_FALSE(link.sendFeatureReport(shortReport));
    EXPECT_EQ(link.lastError().kind, platform::HidErrorKind::InvalidParameter);
    // Neither refused command reached the state: profile 0 and lift-off 12 are what a fresh mouse
    // starts with.
    EXPECT_EQ(mouse.state().activeProfile, 0);
    EXPECT_EQ(mouse.state().storedLiftOff, 12);
}

TEST(VirtualTira, UnplugBeforeAReport) {
    platform::VirtualClock clock;
    sim::VirtualTira mouse(clock);
    device::MouseLink link(mouse, clock);
    ASSERT_TRUE(link.openMouseDevice());
    std::vector<bool> events;
    mouse.setDeviceChangeListener([&](const std::string&, bool arrived) { events.push_back(arrived); });
    mouse.faults().unplugBeforeReport(2); // the poll after the command
    std::uint8_t index = 0;
    EXPECT_EQ(device::readActiveProfile(link, index), device::DeviceResult::Failed);
    EXPECT_EQ(link.lastError().kind, platform::HidErrorKind::DeviceGone);
    // The unplug raises two departures and no arrival, and afterwards the mouse no longer
    // enumerates.
    EXPECT_THAT(events, ::testing::ElementsAre(false, false));
    EXPECT_TRUE(mouse.enumerate().empty());
}

} // namespace
} // namespace tira
