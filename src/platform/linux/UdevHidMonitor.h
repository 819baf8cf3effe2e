#pragma once
// Arrival and removal of hidraw nodes, from udev. The monitor's file descriptor
// becomes readable when an event waits, so a Qt QSocketNotifier or a poll loop can
// watch it; receive() then takes the events without blocking.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct udev;
struct udev_monitor;

namespace tira::platform {

struct HidDeviceEvent {
    enum class Action { Arrived, Removed, Other };

    Action action = Action::Other;
    // The node's sysfs path, e.g. /sys/devices/.../0003:22D4:130C.0004/hidraw/hidraw3:
    // the HID device's name in it carries bus, vendor and product.
    std::string path;
    // The node to open, e.g. /dev/hidraw3; empty when udev names none.
    std::string devnode;
};

// udev's action word: "add" arrives, "remove" leaves, the rest ("change", "bind",
// "unbind", none) are Other.
HidDeviceEvent::Action hidDeviceActionFromUdev(std::string_view action);

// The event of one udev device record; udev's null strings become empty ones.
HidDeviceEvent hidDeviceEventFromUdev(const char* action, const char* syspath, const char* devnode);

class UdevHidMonitor {
public:
    // Null with the reason in `error` when udev cannot be reached.
    static std::unique_ptr<UdevHidMonitor> create(std::string& error);
    ~UdevHidMonitor();
    UdevHidMonitor(const UdevHidMonitor&) = delete;
    UdevHidMonitor& operator=(const UdevHidMonitor&) = delete;

    // Readable when receive() has an event; non-blocking.
    int fd() const;
    // The next waiting event, or none without waiting.
    std::optional<HidDeviceEvent> receive();

private:
    UdevHidMonitor(struct udev* context, struct udev_monitor* monitor);

    struct udev* udev_;
    struct udev_monitor* monitor_;
};

} // namespace tira::platform
