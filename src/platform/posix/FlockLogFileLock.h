#pragma once
// The updater log's lock between processes on POSIX systems: an exclusive flock on
// the log file itself, so every program appending to the same log waits its turn.

#include <filesystem>

#include "platform/FileSystem.h"
#include "platform/LogFileLock.h"

namespace tira::platform {

class FlockLogFileLock final : public LogFileLock {
public:
    FlockLogFileLock() = default;
    FlockLogFileLock(const FlockLogFileLock&) = delete;
    FlockLogFileLock& operator=(const FlockLogFileLock&) = delete;

    bool lock(const std::filesystem::path& logPath) override;
    void unlock() override;
    // Takes the lock only when nobody holds it; for checks that must not block.
    bool tryLock(const std::filesystem::path& logPath);

private:
    platform::FileLock lock_;
};

} // namespace tira::platform
