#include "platform/posix/FlockLogFileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tira {

FlockLogFileLock::~FlockLogFileLock() { unlock(); }

bool FlockLogFileLock::take(const std::filesystem::path& logPath, bool wait) {
    unlock();
    // The log file is the lock: created here if this is its first line, with the
    // mode an ordinary append would give it.
    const int fd = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

bool FlockLogFileLock::lock(const std::filesystem::path& logPath) { return take(logPath, true); }

bool FlockLogFileLock::tryLock(const std::filesystem::path& logPath) { return take(logPath, false); }

void FlockLogFileLock::unlock() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

} // namespace tira
