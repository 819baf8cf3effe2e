#pragma once
// Seam: exclusion between processes that append to the same log file. The updater
// log's own lock covers its threads; this covers every other program.
// Backend: an flock on the log file itself (platform/posix).

#include <filesystem>

namespace tira::platform {

class LogFileLock {
public:
    virtual ~LogFileLock() = default;
    // Waits until this caller alone holds the lock for `logPath`. False when the
    // lock cannot be set up; the line is then written without it.
    virtual bool lock(const std::filesystem::path& logPath) = 0;
    virtual void unlock() = 0;
};

} // namespace tira::platform
