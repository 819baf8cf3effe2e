#include <gtest/gtest.h>

#include "TempDir.h"
#include "sim/VirtualTira.h"
#include "sim/VirtualTiraState.h"

namespace tira {
namespace {

TEST(VirtualTiraState, SurvivesAFileAndBadFilesAreRefused) {
    VirtualClock clock;
    sim::VirtualTiraState state;
    state.firmwareVersion = 131;
    state.activeProfile = 4;
    state.images[2][5] = 0xAB;
    state.plugged = false;
    sim::VirtualTira mouse(clock, state);

    test::TempDir temp;
    const auto path = temp.path() / "mouse.state";
    ASSERT_TRUE(sim::SaveVirtualTiraState(path, mouse.state()));
    const auto loaded = sim::LoadVirtualTiraState(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, state);

    std::string error;
    EXPECT_FALSE(sim::ParseVirtualTiraState("something else\n", &error));
    EXPECT_FALSE(sim::ParseVirtualTiraState("tira-virtual-mouse 1\nactiveProfile 5\n", &error));
    EXPECT_NE(error.find("activeProfile"), std::string::npos);
    EXPECT_FALSE(sim::ParseVirtualTiraState("tira-virtual-mouse 1\nimage0 abcd\n", &error));
    EXPECT_FALSE(sim::LoadVirtualTiraState(temp.path() / "none", &error));
}

} // namespace
} // namespace tira
