// Every GSettings write of these tests goes to GIO's memory store, never to the
// desktop of whoever runs them. Set before any test runs, so before GIO picks its
// store for the process.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class MemorySettingsStore : public testing::Environment {
public:
    void SetUp() override { ASSERT_EQ(setenv("GSETTINGS_BACKEND", "memory", 1), 0); }
};

[[maybe_unused]] testing::Environment* const kStore = testing::AddGlobalTestEnvironment(new MemorySettingsStore);

} // namespace
