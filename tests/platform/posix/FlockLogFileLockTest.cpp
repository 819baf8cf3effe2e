#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "TempDir.h"
#include "platform/posix/FlockLogFileLock.h"
#include "updater/UpdaterTestSupport.h"

namespace tira {
namespace {

TEST(FlockLogFileLock, ExcludesEveryOtherHolderOfTheSameLog) {
    test::TempDir temp;
    const auto path = temp.path() / "PEMLALog.log";
    platform::FlockLogFileLock first;
    platform::FlockLogFileLock second;
    ASSERT_TRUE(first.lock(path));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(second.tryLock(path));
    EXPECT_TRUE(second.tryLock(temp.path() / "another.log"));
    second.unlock();
    first.unlock();
    EXPECT_TRUE(second.tryLock(path));
    EXPECT_FALSE(first.tryLock(path));
    EXPECT_FALSE(first.lock(temp.path() / "no folder" / "PEMLALog.log"));
}

TEST(FlockLogFileLock, TwoWritersOfOneLogNeverInterleaveLines) {
    test::TempDir temp;
    const auto path = temp.path() / "PEMLALog.log";
    updater::test::FixedTime time;
    // Two logs on one file, as the updater and a second program would have.
    platform::FlockLogFileLock lockA;
    platform::FlockLogFileLock lockB;
    updater::UpdaterLog logA(time, &lockA);
    updater::UpdaterLog logB(time, &lockB);
    logA.setPath(path);
    logB.setPath(path);
    const std::string a(300, 'a');
    const std::string b(300, 'b');
    std::thread first([&] {
        for (int i = 0; i < 200; ++i) logA.write(a);
    });
    std::thread second([&] {
        for (int i = 0; i < 200; ++i) logB.write(b);
    });
    first.join();
    second.join();
    const auto lines = updater::test::logMessages(path);
    ASSERT_EQ(lines.size(), 400u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), a), 200);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), b), 200);
}

} // namespace
} // namespace tira
