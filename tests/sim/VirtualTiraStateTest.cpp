#include <gtest/gtest.h>

#include "TempDir.h"
#include "sim/VirtualTira.h"
#include "sim/VirtualTiraState.h"

namespace tira {
namespace {

TEST(VirtualTiraState, SurvivesAFileAndBadFilesAreRefused) {
    platform::VirtualClock clock;
    sim::VirtualTiraState state;
    state.firmwareVersion = 131;
    state.activeProfile = 4;
    state.images[2][5] = 0xAB;
    state.plugged = false;
    sim::VirtualTira mouse(clock, state);

    test::TempDir temp;
    const auto path = temp.path() / "mouse.state";
    ASSERT_TRUE(sim::saveVirtualTiraState(path, mouse.state()));
    const auto loaded = sim::loadVirtualTiraState(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, state);

    std::string error;
    EXPECT_FALSE(sim::parseVirtualTiraState("something else\n", &error));
    EXPECT_FALSE(sim::parseVirtualTiraState("tira-virtual-mouse 1\nactiveProfile 5\n", &error));
    EXPECT_NE(error.find("activeProfile"), std::string::npos);
    EXPECT_FALSE(sim::parseVirtualTiraState("tira-virtual-mouse 1\nimage0 abcd\n", &error));
    EXPECT_FALSE(sim::loadVirtualTiraState(temp.path() / "none", &error));
}

// Faults asked for and restart times live with the mouse, so another process (or
// `tiractl sim fault`) can ask for them; the file keeps each fault's count to go.
TEST(VirtualTiraState, FaultsAndRestartTimesSurviveTheFile) {
    sim::VirtualTiraState state;
    state.faults.queueReplyStatuses({3, 3, 2});
    state.faults.failSetFeature(3, platform::HidErrorKind::Crc);
    state.faults.failGetFeature(1, platform::HidErrorKind::AccessDenied);
    state.faults.unplugBeforeReport(7);
    state.faults.wrongReadBackSums(21, 2);
    state.faults.corruptNextWrite(22);
    state.restartTimes.bootloaderArrivalMs = sim::RestartTimes::kNeverMs;
    state.restartTimes.normalArrivalMs = 9000;
    const std::string text = sim::serializeVirtualTiraState(state);
    EXPECT_NE(text.find("fault set 3 23\n"), std::string::npos) << text;
    EXPECT_NE(text.find("bootloaderArrivalMs never\n"), std::string::npos);
    const auto parsed = sim::parseVirtualTiraState(text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, state);

    // A fault counts down with the reports of whichever process sends them.
    sim::FaultPlan::Hit hit = state.faults.countReport(true);
    EXPECT_FALSE(hit.error);
    hit = state.faults.countReport(false);
    EXPECT_EQ(hit.error, platform::HidErrorKind::AccessDenied);
    EXPECT_NE(sim::serializeVirtualTiraState(state).find("fault set 2 23\n"), std::string::npos);

    std::string error;
    for (const char* bad :
         {"fault set 0 23", "fault sideways 1 23", "fault any 2", "faultReplies 0", "restartLeaveMs never"}) {
        EXPECT_FALSE(sim::parseVirtualTiraState(std::string("tira-virtual-mouse 1\n") + bad + "\n", &error)) << bad;
    }
}

// What another process changed joins what this one changed; what both left alone stays.
TEST(VirtualTiraState, AMergeTakesEachSidesChanges) {
    const sim::VirtualTiraState base;
    sim::VirtualTiraState local = base;
    local.faults.failSetFeature(1, platform::HidErrorKind::Crc);
    local.images[1][0] = 0x11;
    sim::VirtualTiraState remote = base;
    remote.plugged = false;
    remote.activeProfile = 4;
    remote.images[1][0] = 0x22; // both changed it: this process's change stands
    remote.images[2][0] = 0x33;
    const sim::VirtualTiraState merged = sim::mergeVirtualTiraState(base, local, remote);
    EXPECT_FALSE(merged.plugged);
    EXPECT_EQ(merged.activeProfile, 4);
    EXPECT_EQ(merged.images[1][0], 0x11);
    EXPECT_EQ(merged.images[2][0], 0x33);
    EXPECT_EQ(merged.faults, local.faults);
}

} // namespace
} // namespace tira
