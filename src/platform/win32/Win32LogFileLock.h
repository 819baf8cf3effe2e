#pragma once
// The updater log's lock between processes on Windows: the named event "MouseLogWrite",
// an auto-reset event that starts signalled. Taking the lock is waiting on it (which
// resets it), giving it back is signalling it, so every program that writes under the
// same name waits its turn.
//
// A holder that dies never signals the event again. So that such a crash cannot stop
// every later line for good, a wait gives up after kLongestHoldMs (far longer than
// any one line takes) and the line is written without the lock, as the seam allows.

#include <cstdint>
#include <filesystem>

#include "platform/LogFileLock.h"

namespace tira::platform {

class Win32LogFileLock final : public LogFileLock {
public:
    static constexpr const wchar_t* kEventName = L"MouseLogWrite";
    static constexpr std::uint32_t kLongestHoldMs = 10000;

    explicit Win32LogFileLock(std::uint32_t longestHoldMs = kLongestHoldMs) : longestHoldMs_(longestHoldMs) {}
    ~Win32LogFileLock() override;
    Win32LogFileLock(const Win32LogFileLock&) = delete;
    Win32LogFileLock& operator=(const Win32LogFileLock&) = delete;

    // The path plays no part: one event stands for every log.
    bool lock(const std::filesystem::path& logPath) override;
    void unlock() override;
    // Takes the lock only when nobody holds it; for checks that must not block.
    bool tryLock();

private:
    bool take(std::uint32_t waitMs);

    std::uint32_t longestHoldMs_;
    void* event_ = nullptr; // opened on the first lock, kept until destruction
    bool held_ = false;
};

} // namespace tira::platform
