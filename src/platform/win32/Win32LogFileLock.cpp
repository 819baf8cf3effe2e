#include "platform/win32/Win32LogFileLock.h"

#include <windows.h>

namespace tira::platform {

Win32LogFileLock::~Win32LogFileLock() {
    unlock();
    if (event_ != nullptr) ::CloseHandle(event_);
}

bool Win32LogFileLock::take(std::uint32_t waitMs) {
    if (held_) return true;
    if (event_ == nullptr) {
        // Opened when another program made it, else made here: auto-reset, signalled.
        event_ = ::OpenEventW(SYNCHRONIZE | EVENT_MODIFY_STATE, FALSE, kEventName);
        if (event_ == nullptr) event_ = ::CreateEventW(nullptr, FALSE, TRUE, kEventName);
        if (event_ == nullptr) return false;
    }
    held_ = ::WaitForSingleObject(event_, waitMs) == WAIT_OBJECT_0;
    return held_;
}

bool Win32LogFileLock::lock(const std::filesystem::path& /*logPath*/) { return take(longestHoldMs_); }

bool Win32LogFileLock::tryLock() { return take(0); }

void Win32LogFileLock::unlock() {
    if (!held_) return;
    ::SetEvent(event_);
    held_ = false;
}

} // namespace tira::platform
