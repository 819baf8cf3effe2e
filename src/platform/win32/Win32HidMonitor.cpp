/*
 * Watches HID interfaces arriving and leaving through a hidden message-only window. The window
 * procedure finds the monitor through the window's user data and hands each WM_DEVICECHANGE to
 * onDeviceChange. That method turns an arrival or a completed removal into a queued event and
 * calls the wake-up function. The owner then drains the queue with receive(). create() registers
 * the class, makes the window, stores the monitor pointer and registers for notifications, in that
 * order; the destructor undoes the registration and then the window.
 */
#include "platform/win32/Win32HidMonitor.h"

// windows.h first: the device-notification and HID headers build on its types.
#include <windows.h>

#include <dbt.h>
// MinGW's HID headers declare C functions without saying so; hidpi.h needs hidusage.h first.
extern "C" {
#include <hidusage.h>
#include <hidsdi.h>
}

#include "platform/win32/Win32Text.h"

namespace tira::platform {

namespace {

constexpr const wchar_t* kWindowClass = L"TiraHidMonitor";

// Until create() stores the monitor in the user data, the pointer is null and the message is only
// acknowledged.
LRESULT CALLBACK monitorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DEVICECHANGE) {
        auto* monitor = reinterpret_cast<Win32HidMonitor*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
        if (monitor != nullptr) monitor->onDeviceChange(wParam, reinterpret_cast<const void*>(lParam));
        return TRUE;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

bool registerClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = monitorProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kWindowClass;
    // A class already registered counts as success, so a second monitor in the same process can
    // still be made.
    return ::RegisterClassExW(&windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

} // namespace

std::unique_ptr<Win32HidMonitor> Win32HidMonitor::create(std::string& error) {
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    if (!registerClass(instance)) {
        error = "cannot register the device window class: " + systemMessage(::GetLastError());
        return nullptr;
    }
    // The monitor exists before the window, so any later failure leaves the cleanup to its
    // destructor.
    std::unique_ptr<Win32HidMonitor> monitor(new Win32HidMonitor());
    // HWND_MESSAGE makes the window message-only: it is never shown, so its size is zero.
    HWND window = ::CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    if (window == nullptr) {
        error = "cannot create the device window: " + systemMessage(::GetLastError());
        return nullptr;
    }
    monitor->window_ = window;
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(monitor.get()));

    // A device-interface filter for the HID class, with an empty name.
    DEV_BROADCAST_DEVICEINTERFACE_W filter{};
    filter.dbcc_size = sizeof filter;
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    ::HidD_GetHidGuid(&filter.dbcc_classguid);
    // The notifications for this filter come to the window as WM_DEVICECHANGE messages.
    monitor->registration_ = ::RegisterDeviceNotificationW(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
    if (monitor->registration_ == nullptr) {
        error = "RegisterDeviceNotificationW: " + systemMessage(::GetLastError());
        return nullptr; // the destructor takes the window down
    }
    return monitor;
}

Win32HidMonitor::~Win32HidMonitor() {
    if (registration_ != nullptr) ::UnregisterDeviceNotification(registration_);
    if (window_ != nullptr) ::DestroyWindow(static_cast<HWND>(window_));
}

void Win32HidMonitor::onDeviceChange(unsigned long long event, const void* data) {
    // Only arrivals and completed removals become events; every other code is ignored.
    if (event != DBT_DEVICEARRIVAL && event != DBT_DEVICEREMOVECOMPLETE) return;
    const auto* header = static_cast<const DEV_BROADCAST_HDR*>(data);
    // The header's type is checked before the cast, since other broadcast kinds have a different
    // layout.
    if (header == nullptr || header->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE) return;
    const auto* broadcast = static_cast<const DEV_BROADCAST_DEVICEINTERFACE_W*>(data);
    HidInterfaceEvent queued;
    queued.action = event == DBT_DEVICEARRIVAL ? HidInterfaceEvent::Action::Arrived : HidInterfaceEvent::Action::Removed;
    queued.path = utf8FromWide(broadcast->dbcc_name);
    events_.push_back(std::move(queued));
    // The event is queued before the call, so a receive() made from the wake-up already finds it.
    if (wakeUp_) wakeUp_();
}

std::optional<HidInterfaceEvent> Win32HidMonitor::receive() {
    // Events come out in the order they arrived.
    if (events_.empty()) return std::nullopt;
    HidInterfaceEvent next = std::move(events_.front());
    events_.pop_front();
    return next;
}

} // namespace tira::platform
