#pragma once
// A check every backend of the log's lock between processes passes: two logs on one
// file, each with its own lock, as the updater and a second program would have, write
// at once, and their lines never interleave.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/LogFileLock.h"
#include "updater/UpdaterTestSupport.h"

namespace tira::test {

inline void expectTwoWritersNeverInterleave(platform::LogFileLock& lockA, platform::LogFileLock& lockB, const std::filesystem::path& path) {
    updater::test::FixedTime time;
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

} // namespace tira::test
