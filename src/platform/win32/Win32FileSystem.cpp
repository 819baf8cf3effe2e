// The file primitives of platform/FileSystem.h on Windows. Paths go to the system as
// UTF-16 (std::filesystem::path holds them so there), never through a code page.
#include <windows.h>

#include <algorithm>

#include <knownfolders.h>
#include <shlobj.h>

#include "platform/FileSystem.h"
#include "platform/win32/Win32Text.h"

namespace tira::platform {

namespace {

// Far beyond any file's end: the lock of FileLock lies there, so it never stands in
// the way of reading or appending to the same file (Windows locks are mandatory).
constexpr DWORD kLockOffsetHigh = 0x7FFFFFFF;
constexpr DWORD kLockOffsetLow = 0xFFFFFFF0;

FileOutcome outcomeOf(DWORD code, const std::filesystem::path& path) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return {FileStatus::NotFound, systemMessage(code)};
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return {FileStatus::Exists, systemMessage(code)};
    case ERROR_LOCK_VIOLATION: return {FileStatus::Busy, "held by another process"};
    case ERROR_ACCESS_DENIED: {
        // Opening a folder as a file is refused with "access denied".
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            return {FileStatus::IsFolder, "is a folder, not a file"};
        return {FileStatus::Failed, systemMessage(code)};
    }
    default: return {FileStatus::Failed, systemMessage(code)};
    }
}

FileOutcome fromError(DWORD code, const std::filesystem::path& path) {
    FileOutcome outcome = outcomeOf(code, path);
    outcome.error = std::error_code(static_cast<int>(code), std::system_category());
    return outcome;
}

FileOutcome lastError(const std::filesystem::path& path) { return fromError(::GetLastError(), path); }

// Closes on every path out.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (valid()) ::CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    HANDLE release() {
        HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return handle;
    }
    bool close() {
        const BOOL closed = ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed != 0;
    }

private:
    HANDLE handle_;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Only a regular file on a disk is read or written: not a folder, a device ("NUL",
// "CON", a pipe) or, where the caller opened it without following links, a reparse
// point (a symbolic link or a junction).
FileOutcome checkRegular(HANDLE handle, bool linksRefused) {
    if (::GetFileType(handle) != FILE_TYPE_DISK)
        return {FileStatus::NotRegular, "not a regular file (a device or a pipe)"};
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileInformationByHandle(handle, &info) == 0) return {FileStatus::Failed, systemMessage(::GetLastError())};
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return {FileStatus::IsFolder, "is a folder, not a file"};
    if (linksRefused && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return {FileStatus::NotRegular, "a link stands in its place; it is not followed"};
    return FileOutcome::ok();
}

FileOutcome writeAll(HANDLE handle, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        DWORD wrote = 0;
        if (::WriteFile(handle, bytes.data() + done, chunk, &wrote, nullptr) == 0)
            return {FileStatus::Failed, systemMessage(::GetLastError())};
        done += wrote;
    }
    return FileOutcome::ok();
}

} // namespace

FileOutcome readRegularFile(const std::filesystem::path& path, std::size_t maxBytes, Oversize oversize,
                            std::vector<std::uint8_t>& bytes) {
    Handle file(::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr));
    if (!file.valid()) return lastError(path);
    if (FileOutcome regular = checkRegular(file.get(), false); !regular) return regular;
    auto readSome = [&file](std::uint8_t* buffer, std::size_t capacity, std::size_t& got) {
        DWORD read = 0;
        if (::ReadFile(file.get(), buffer, static_cast<DWORD>(capacity), &read, nullptr) == 0)
            return FileOutcome{FileStatus::Failed, systemMessage(::GetLastError())};
        got = read;
        return FileOutcome::ok();
    };
    return detail::readUpTo(readSome, maxBytes, oversize, bytes);
}

// Permissions: a Windows file takes its access from its folder, so there is no mode
// to carry over.
FileOutcome createSyncedFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                             std::optional<std::filesystem::perms> /*permissions*/) {
    // CREATE_NEW fails on anything at the path, a link included, and never follows it.
    Handle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr));
    if (!file.valid()) return lastError(path);
    FileOutcome outcome = writeAll(file.get(), bytes);
    if (outcome && ::FlushFileBuffers(file.get()) == 0)
        outcome = {FileStatus::Failed, systemMessage(::GetLastError())};
    if (!file.close() && outcome) outcome = {FileStatus::Failed, systemMessage(::GetLastError())};
    if (!outcome) ::DeleteFileW(path.c_str());
    return outcome;
}

FileOutcome renameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Write-through: the call returns once the new name is on the disk.
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0)
        return lastError(to);
    return FileOutcome::ok();
}

FileOutcome syncFolder(const std::filesystem::path& /*folder*/) { return FileOutcome::ok(); }

FileOutcome appendToRegularFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // FILE_APPEND_DATA alone: every write lands at the end, whoever else appends.
    Handle file(::CreateFileW(path.c_str(), FILE_APPEND_DATA | SYNCHRONIZE, kShareAll, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid()) return lastError(path);
    if (FileOutcome regular = checkRegular(file.get(), true); !regular) return regular;
    FileOutcome outcome = writeAll(file.get(), bytes);
    if (!file.close() && outcome) outcome = {FileStatus::Failed, systemMessage(::GetLastError())};
    return outcome;
}

std::optional<std::filesystem::path> applicationDataFolder() {
    PWSTR folder = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder);
    std::optional<std::filesystem::path> path;
    if (SUCCEEDED(result) && folder != nullptr) path = std::filesystem::path(folder);
    ::CoTaskMemFree(folder);
    if (path && !path->is_absolute()) path.reset();
    return path;
}

FileOutcome FileLock::take(const std::filesystem::path& lockFile, bool wait) {
    unlock();
    const DWORD flags = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;
    HANDLE opened = ::CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                                  flags, nullptr);
    // Where this user may not create it, an existing lock file still locks.
    if (opened == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_ACCESS_DENIED)
        opened = ::CreateFileW(lockFile.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, flags, nullptr);
    Handle file(opened);
    if (!file.valid()) return lastError(lockFile);
    if (FileOutcome regular = checkRegular(file.get(), true); !regular) return regular;
    OVERLAPPED where{};
    where.Offset = kLockOffsetLow;
    where.OffsetHigh = kLockOffsetHigh;
    const DWORD mode = LOCKFILE_EXCLUSIVE_LOCK | (wait ? 0 : LOCKFILE_FAIL_IMMEDIATELY);
    if (::LockFileEx(file.get(), mode, 0, 1, 0, &where) == 0) {
        const DWORD code = ::GetLastError();
        if (code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING) return {FileStatus::Busy, "held by another process"};
        return fromError(code, lockFile);
    }
    // Kept open while held: the lock goes with the handle.
    handle_ = reinterpret_cast<std::intptr_t>(file.release());
    return FileOutcome::ok();
}

FileOutcome FileLock::lock(const std::filesystem::path& lockFile) { return take(lockFile, true); }

FileOutcome FileLock::tryLock(const std::filesystem::path& lockFile) { return take(lockFile, false); }

void FileLock::unlock() {
    if (handle_ < 0) return;
    HANDLE file = reinterpret_cast<HANDLE>(handle_);
    OVERLAPPED where{};
    where.Offset = kLockOffsetLow;
    where.OffsetHigh = kLockOffsetHigh;
    ::UnlockFileEx(file, 0, 1, 0, &where);
    ::CloseHandle(file);
    handle_ = -1;
}

} // namespace tira::platform
