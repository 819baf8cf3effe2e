/*
 * Checks that FlockLogFileLock admits one holder per log path at a time and that lock creates the
 * file. Through the shared two-writer helper, it also checks that two writers sharing a log
 * through such locks never interleave lines.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/TwoLogWriters.h"
#include "platform/posix/FlockLogFileLock.h"

namespace tira {
namespace {

TEST(FlockLogFileLock, ExcludesEveryOtherHolderOfTheSameLog) {
    test::TempDir temp;
    const auto path = temp.path() / "PEMLALog.log";
    platform::FlockLogFileLock first;
    platform::FlockLogFileLock second;
    ASSERT_TRUE(first.lock(path));
    EXPECT_TRUE(std::filesystem::exists(path));
    // Two lock objects in one process still exclude each other on the same path, while a different
    // path is locked independently.
    EXPECT_FALSE(second.tryLock(path));
    EXPECT_TRUE(second.tryLock(temp.path() / "another.log"));
    second.unlock();
    first.unlock();
    EXPECT_TRUE(second.tryLock(path));
    EXPECT_FALSE(first.tryLock(path));
    // lock does not create missing folders, so a path under a nonexistent folder fails.
    EXPECT_FALSE(first.lock(temp.path() / "no folder" / "PEMLALog.log"));
}

TEST(FlockLogFileLock, TwoWritersOfOneLogNeverInterleaveLines) {
    test::TempDir temp;
    platform::FlockLogFileLock lockA;
    platform::FlockLogFileLock lockB;
    test::expectTwoWritersNeverInterleave(lockA, lockB, temp.path() / "PEMLALog.log");
}

} // namespace
} // namespace tira
