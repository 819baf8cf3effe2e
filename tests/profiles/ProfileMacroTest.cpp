/*
 * Checks that a ProfileMacro copy owns its own name and events, so clearing or renaming the source
 * leaves the copy intact, and that isEmpty holds only when name, id and events are all absent.
 */
#include "profiles/ProfileMacro.h"

#include <gtest/gtest.h>

namespace tira {
namespace {

TEST(ProfileMacroTest, CopyIsDeepSoClearingOneLeavesTheOther) {
    profiles::ProfileMacro original(u"burst", 17);
    original.appendEvent({profiles::EVENT_KEY, 0x41, 0, 10});
    original.appendEvent({profiles::EVENT_KEY, 0x41, 1, 20});
    original.appendEvent({profiles::EVENT_WHEEL, profiles::kWheelUpCode, 0, 5});

    profiles::ProfileMacro copy = original;
    original.clearEvents();
    original.name = u"changed";

    ASSERT_EQ(copy.events.size(), 3u);
    EXPECT_EQ(copy.name, u"burst");
    EXPECT_EQ(copy.events[1], (profiles::MacroEvent{profiles::EVENT_KEY, 0x41, 1, 20}));
    EXPECT_TRUE(original.events.empty());
    EXPECT_NE(copy, original);
}

TEST(ProfileMacroTest, EmptyMeansNoNameNoIdNoEvents) {
    EXPECT_TRUE(profiles::ProfileMacro().isEmpty());
    // An empty name with id 16 is enough to make a macro non-empty, and so is one default event
    // below.
    EXPECT_FALSE(profiles::ProfileMacro(u"", 16).isEmpty());
    profiles::ProfileMacro withEvent;
    withEvent.appendEvent({});
    EXPECT_FALSE(withEvent.isEmpty());
}

} // namespace
} // namespace tira
