#include "profiles/ProfileMacro.h"

#include <gtest/gtest.h>

namespace tira {
namespace {

TEST(ProfileMacroTest, CopyIsDeepSoClearingOneLeavesTheOther) {
    ProfileMacro original(u"burst", 17);
    original.appendEvent({EVENT_KEY, 0x41, 0, 10});
    original.appendEvent({EVENT_KEY, 0x41, 1, 20});
    original.appendEvent({EVENT_WHEEL, kWheelUpCode, 0, 5});

    ProfileMacro copy = original;
    original.clearEvents();
    original.name = u"changed";

    ASSERT_EQ(copy.events.size(), 3u);
    EXPECT_EQ(copy.name, u"burst");
    EXPECT_EQ(copy.events[1], (MacroEvent{EVENT_KEY, 0x41, 1, 20}));
    EXPECT_TRUE(original.events.empty());
    EXPECT_NE(copy, original);
}

TEST(ProfileMacroTest, EmptyMeansNoNameNoIdNoEvents) {
    EXPECT_TRUE(ProfileMacro().isEmpty());
    EXPECT_FALSE(ProfileMacro(u"", 16).isEmpty());
    ProfileMacro withEvent;
    withEvent.appendEvent({});
    EXPECT_FALSE(withEvent.isEmpty());
}

} // namespace
} // namespace tira
