#pragma once
// Arrival and removal of HID interfaces on Windows: a message-only window registered
// with RegisterDeviceNotificationW for the HID interface class. Windows sends it
// WM_DEVICECHANGE (0x8000 arrival, 0x8004 removal complete) with the interface's path,
// e.g. \\?\HID#VID_22D4&PID_130C&MI_01#7&...#{4d1e55b2-...}, which carries vendor and
// product as the device watch matches them.
//
// The window lives on the thread that creates the monitor, and the events come through
// that thread's message loop (Qt's on the GUI thread): each one is queued, and the
// wake-up function, when set, is called so the owner can take them with receive().

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tira::platform {

struct HidInterfaceEvent {
    enum class Action { Arrived, Removed };
    Action action = Action::Arrived;
    std::string path; // the interface's device path, UTF-8
    friend bool operator==(const HidInterfaceEvent&, const HidInterfaceEvent&) = default;
};

class Win32HidMonitor {
public:
    // Null with the reason in `error` when the window or the registration fails (the
    // program then says "RegisterDeviceNotification Failed!" and goes on without).
    static std::unique_ptr<Win32HidMonitor> create(std::string& error);
    ~Win32HidMonitor();
    Win32HidMonitor(const Win32HidMonitor&) = delete;
    Win32HidMonitor& operator=(const Win32HidMonitor&) = delete;

    void setWakeUp(std::function<void()> wakeUp) { wakeUp_ = std::move(wakeUp); }
    // The next queued event, or none without waiting.
    std::optional<HidInterfaceEvent> receive();
    // The message-only window (an HWND), for whoever sends it messages.
    void* window() const { return window_; }

    // The window procedure's part: a WM_DEVICECHANGE with its event code and data.
    void onDeviceChange(unsigned long long event, const void* data);

private:
    Win32HidMonitor() = default;

    void* window_ = nullptr;
    void* registration_ = nullptr;
    std::deque<HidInterfaceEvent> events_;
    std::function<void()> wakeUp_;
};

} // namespace tira::platform
