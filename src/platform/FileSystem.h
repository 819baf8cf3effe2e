#pragma once
// Seam: what the floor's file helpers (io/FileIo.h) and the virtual mouse's shared
// state need of the operating system beyond the standard library: reading a file
// without ever waiting on it, creating a file and syncing it to the disk, syncing a
// folder after a rename into it, appending to a log without following a link in its
// place, and an exclusive lock between processes.
// Backend: platform/posix, built into the seams' library (the standard library has
// none of these, and every file the programs read or write goes through them).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tira::platform {

enum class FileStatus {
    Ok,
    NotFound,   // nothing at the path
    IsFolder,   // a folder stands where the file should be
    NotRegular, // a FIFO, device, socket, or (where links are not followed) a link
    TooLarge,   // more than the caller takes
    Exists,     // creating: something is there already
    Busy,       // a lock another holder has
    Failed,     // anything else; the reason says what
};

struct FileOutcome {
    FileStatus status = FileStatus::Ok;
    std::string reason; // the system's words ("Permission denied"); empty when Ok

    explicit operator bool() const { return status == FileStatus::Ok; }
    static FileOutcome ok() { return {}; }
};

// What a read does with a file larger than it takes.
enum class Oversize { Refuse, Cut };

// Reads the file at `path` (links followed) into `bytes`. It is opened without
// blocking and refused unless it is a regular file, so a FIFO or a device in its place
// never holds the reader up. More than `maxBytes` is refused, or cut there.
FileOutcome readRegularFile(const std::filesystem::path& path, std::size_t maxBytes, Oversize oversize,
                            std::vector<std::uint8_t>& bytes);

// Creates `path`, which must not exist yet (Exists when it does; a link there is never
// followed), writes `bytes`, gives it `permissions` when set, and syncs it to the disk
// before closing it. On failure nothing is left at `path`.
FileOutcome createSyncedFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                             std::optional<std::filesystem::perms> permissions);

// Syncs a folder's entries to the disk, so a rename into it survives a power loss. A
// file system that cannot sync folders counts as done.
FileOutcome syncFolder(const std::filesystem::path& folder);

// Appends `bytes` to the regular file at `path`, creating it. A link in its place is
// not followed and a FIFO never holds the writer up: both are refused.
FileOutcome appendToRegularFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// An exclusive lock between processes on a lock file, held from lock() to unlock() or
// destruction. The lock file is created when missing (a link in its place is not
// followed); in a folder this user may not write, an existing one is locked read-only.
class FileLock {
public:
    FileLock() = default;
    ~FileLock() { unlock(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits until this holder alone has the lock.
    FileOutcome lock(const std::filesystem::path& lockFile);
    // Takes the lock only when nobody holds it (Busy otherwise).
    FileOutcome tryLock(const std::filesystem::path& lockFile);
    void unlock();
    bool held() const { return handle_ >= 0; }

private:
    FileOutcome take(const std::filesystem::path& lockFile, bool wait);

    std::intptr_t handle_ = -1;
};

} // namespace tira::platform
