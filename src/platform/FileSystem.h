#pragma once
// Seam: what the floor's file helpers (io/FileIo.h, io/DataFolder.h) and the virtual
// mouse's shared state need of the operating system beyond the standard library:
// reading a file without ever waiting on it, creating a file and syncing it to the
// disk, putting it in another's place durably, appending to a log without following
// a link in its place, an exclusive lock between processes, and where the user's
// programs keep their data.
// Backends: platform/posix and platform/win32, one of them built into the seams'
// library (the standard library has none of these, and every file the programs read
// or write goes through them).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <utility>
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
    std::error_code error; // the system's error number behind them, where there is one

    FileOutcome() = default;
    FileOutcome(FileStatus what, std::string words, std::error_code number = {})
        : status(what), reason(std::move(words)), error(number) {}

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

namespace detail {
// readRegularFile's loop for the backends, around the system's read: `readSome(buffer,
// capacity, got)` reads up to `capacity` bytes, sets `got` (0 at the end of the file)
// and returns Ok or the failure.
template <typename ReadSome>
FileOutcome readUpTo(ReadSome readSome, std::size_t maxBytes, Oversize oversize, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    std::uint8_t chunk[16384];
    for (;;) {
        std::size_t got = 0;
        if (FileOutcome read = readSome(chunk, sizeof chunk, got); !read) return read;
        if (got == 0) return FileOutcome::ok();
        if (bytes.size() + got > maxBytes) {
            if (oversize == Oversize::Refuse) {
                return {FileStatus::TooLarge, "file is larger than " + std::to_string(maxBytes) + " bytes"};
            }
            bytes.insert(bytes.end(), chunk, chunk + (maxBytes - bytes.size()));
            return FileOutcome::ok();
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}
} // namespace detail

// Creates `path`, which must not exist yet (Exists when it does; a link there is never
// followed), writes `bytes`, gives it `permissions` when set, and syncs it to the disk
// before closing it. On failure nothing is left at `path`.
FileOutcome createSyncedFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                             std::optional<std::filesystem::perms> permissions);

// Puts the file `from` in the place of `to` in one step, replacing what is there; a
// link at `to` is replaced, not followed. Both lie in the same folder.
FileOutcome renameOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Syncs a folder's entries to the disk, so a rename into it survives a power loss. A
// file system that cannot sync folders, or a system whose renames are durable by
// themselves (RenameOver writes through on Windows), counts as done.
FileOutcome syncFolder(const std::filesystem::path& folder);

// Appends `bytes` to the regular file at `path`, creating it. A link in its place is
// not followed and a FIFO never holds the writer up: both are refused.
FileOutcome appendToRegularFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The folder where the user's programs keep their data: $XDG_DATA_HOME, else
// ~/.local/share, on POSIX systems (nullopt when neither is an absolute path); the
// roaming application-data folder on Windows.
std::optional<std::filesystem::path> applicationDataFolder();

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
