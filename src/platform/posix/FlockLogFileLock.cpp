#include "platform/posix/FlockLogFileLock.h"

namespace tira::platform {

// The log file is the lock: created here if this is its first line, never through a
// link in its place, and never waited on when a FIFO stands there.
bool FlockLogFileLock::lock(const std::filesystem::path& logPath) { return static_cast<bool>(lock_.lock(logPath)); }

bool FlockLogFileLock::tryLock(const std::filesystem::path& logPath) {
    return static_cast<bool>(lock_.tryLock(logPath));
}

void FlockLogFileLock::unlock() { lock_.unlock(); }

} // namespace tira::platform
