// The file primitives of platform/FileSystem.h on POSIX systems.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileSystem.h"

namespace tira::platform {

namespace {

// The outcome carries the system's text for the errno as well as the number itself, as a generic
// error_code.
FileOutcome failure(FileStatus status, int code) {
    return {status, std::strerror(code), std::error_code(code, std::generic_category())};
}

// Maps errno onto FileStatus; any code not listed becomes Failed with the system's text.
FileOutcome fromErrno(int code) {
    switch (code) {
    case ENOENT: return failure(FileStatus::NotFound, code);
    case EISDIR: return failure(FileStatus::IsFolder, code);
    case EEXIST: return failure(FileStatus::Exists, code);
    // O_NOFOLLOW met a link; O_NONBLOCK met a FIFO nobody reads.
    case ELOOP:
        return {FileStatus::NotRegular, "a link stands in its place; it is not followed",
                std::error_code(code, std::generic_category())};
    case ENXIO:
        return {FileStatus::NotRegular, "not a regular file (a FIFO, a device or a socket)",
                std::error_code(code, std::generic_category())};
    default: return failure(FileStatus::Failed, code);
    }
}

// Closes on every path out.
class Descriptor {
public:
    // Takes ownership of an open() result; -1 stands for no descriptor, and the destructor then
    // skips close.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // The descriptor, no longer closed here.
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes now; a failed close can mean lost data on some file systems.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// O_CLOEXEC is added to every open, so programs this process execs do not inherit the descriptor.
// An open interrupted by a signal is tried again. On failure the result is -1 with errno left set
// for the caller.
int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd = -1;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Only a regular file is read or written; anything else is refused before a byte moves.
FileOutcome checkRegular(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fromErrno(errno);
    // The folder test comes before the regular-file test, so a folder reports IsFolder rather than
    // NotRegular.
    if (S_ISDIR(info.st_mode)) return {FileStatus::IsFolder, "is a folder, not a file"};
    if (!S_ISREG(info.st_mode)) return {FileStatus::NotRegular, "not a regular file (a FIFO, a device or a socket)"};
    return FileOutcome::ok();
}

// write may take fewer bytes than offered, so the loop goes on from where the last call stopped.
// For example, 10 bytes written as 6 and then 4 make two calls. An empty span returns ok without
// any call.
FileOutcome writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            return fromErrno(errno);
        }
        done += static_cast<std::size_t>(wrote);
    }
    return FileOutcome::ok();
}

} // namespace

FileOutcome readRegularFile(const std::filesystem::path& path, std::size_t maxBytes, Oversize oversize,
                            std::vector<std::uint8_t>& bytes) {
    // O_NONBLOCK lets the open of a FIFO with no writer return at once, and checkRegular then
    // refuses it. O_NOCTTY keeps a terminal from becoming the controlling terminal.
    Descriptor fd(openRetrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid()) return fromErrno(errno);
    if (FileOutcome regular = checkRegular(fd.get()); !regular) return regular;
    // Reports how many bytes one read gave, 0 at end of file, and retries a read cut short by a
    // signal.
    auto readSome = [&fd](std::uint8_t* buffer, std::size_t capacity, std::size_t& got) {
        for (;;) {
            const ssize_t read = ::read(fd.get(), buffer, capacity);
            if (read >= 0) {
                got = static_cast<std::size_t>(read);
                return FileOutcome::ok();
            }
            if (errno != EINTR) return fromErrno(errno);
        }
    };
    return detail::readUpTo(readSome, maxBytes, oversize, bytes);
}

FileOutcome createSyncedFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                             std::optional<std::filesystem::perms> permissions) {
    // O_EXCL fails with EEXIST on anything already at the path, a link included. The 0666 mode is
    // still reduced by the umask.
    Descriptor fd(openRetrying(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666));
    if (!fd.valid()) return fromErrno(errno);
    FileOutcome outcome = writeAll(fd.get(), bytes);
    // Only the permission bits are applied. For example, owner_read|owner_write gives 0600.
    if (outcome && permissions && ::fchmod(fd.get(), static_cast<mode_t>(*permissions) & 07777) != 0) {
        outcome = fromErrno(errno);
    }
    // The contents reach the disk before success is returned.
    if (outcome && ::fsync(fd.get()) != 0) outcome = fromErrno(errno);
    // A failed close replaces only a success, so an earlier error is kept.
    if (fd.close() != 0 && outcome) outcome = fromErrno(errno);
    // A failed attempt leaves no file behind; otherwise the next O_EXCL create at this path would
    // fail with Exists.
    if (!outcome) ::unlink(path.c_str());
    return outcome;
}

FileOutcome renameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return fromErrno(errno);
    return FileOutcome::ok();
}

FileOutcome syncFolder(const std::filesystem::path& folder) {
    // An empty folder means the current folder, for a bare file name. O_DIRECTORY makes the open
    // fail on anything but a folder.
    Descriptor fd(openRetrying(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (!fd.valid()) return fromErrno(errno);
    // Some file systems refuse fsync on a folder (EINVAL, ENOTSUP), or are read-only (EROFS);
    // these count as done.
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EROFS) return fromErrno(errno);
    return FileOutcome::ok();
}

FileOutcome appendToRegularFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // O_APPEND puts each write at the end even with other writers. O_NOFOLLOW refuses a link, and
    // O_NONBLOCK makes a FIFO without a reader fail with ENXIO instead of blocking.
    Descriptor fd(openRetrying(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0666));
    if (!fd.valid()) return fromErrno(errno);
    if (FileOutcome regular = checkRegular(fd.get()); !regular) return regular;
    FileOutcome outcome = writeAll(fd.get(), bytes);
    if (fd.close() != 0 && outcome) outcome = fromErrno(errno);
    return outcome;
}

namespace {
// An unset, empty or relative value gives no path.
std::optional<std::filesystem::path> absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}
} // namespace

// For example, with XDG_DATA_HOME unset and HOME=/home/u, the result is /home/u/.local/share.
std::optional<std::filesystem::path> applicationDataFolder() {
    if (auto base = absoluteFromEnvironment("XDG_DATA_HOME")) return base;
    if (auto home = absoluteFromEnvironment("HOME")) return *home / ".local" / "share";
    return std::nullopt;
}

FileOutcome FileLock::take(const std::filesystem::path& lockFile, bool wait) {
    // Any lock this object holds is released first, so it holds at most one at a time.
    unlock();
    // O_NONBLOCK affects only the open; whether flock waits is decided by LOCK_NB alone.
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = openRetrying(lockFile.c_str(), O_WRONLY | O_CREAT | flags, 0666);
    // Where this user may not create it, an existing lock file still locks.
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        fd = openRetrying(lockFile.c_str(), O_RDONLY | flags);
    Descriptor descriptor(fd);
    if (!descriptor.valid()) return fromErrno(errno);
    if (FileOutcome regular = checkRegular(descriptor.get()); !regular) return regular;
    int result = 0;
    do {
        // A wait cut short by a signal starts again. Without wait, a lock held elsewhere fails at
        // once with EWOULDBLOCK.
        result = ::flock(descriptor.get(), LOCK_EX | (wait ? 0 : LOCK_NB));
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        if (errno == EWOULDBLOCK) return {FileStatus::Busy, "held by another process"};
        return fromErrno(errno);
    }
    // Kept open while held: the lock goes with the descriptor.
    handle_ = descriptor.release();
    return FileOutcome::ok();
}

FileOutcome FileLock::lock(const std::filesystem::path& lockFile) { return take(lockFile, true); }

FileOutcome FileLock::tryLock(const std::filesystem::path& lockFile) { return take(lockFile, false); }

void FileLock::unlock() {
    // With no lock held this does nothing, so calling it twice is harmless.
    if (handle_ < 0) return;
    const int fd = static_cast<int>(handle_);
    ::flock(fd, LOCK_UN);
    ::close(fd);
    handle_ = -1;
}

} // namespace tira::platform
