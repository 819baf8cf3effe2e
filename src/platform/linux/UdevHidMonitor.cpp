/*
 * Watches udev for hidraw nodes that arrive and leave. create() builds the udev context and
 * monitor, filters them to the hidraw subsystem and enables receiving, undoing each earlier step
 * if a later one fails. The object then owns both handles and releases the monitor before the
 * context. receive() drains device records and converts each with hidDeviceEventFromUdev, skipping
 * any that has no sysfs path.
 */
#include "platform/linux/UdevHidMonitor.h"

#include <libudev.h>

#include <cerrno>
#include <system_error>

namespace tira::platform {

HidDeviceEvent::Action hidDeviceActionFromUdev(std::string_view action) {
    if (action == "add") return HidDeviceEvent::Action::Arrived;
    if (action == "remove") return HidDeviceEvent::Action::Removed;
    // Anything other than the two exact words is Other, including the empty text that replaces a
    // null action.
    return HidDeviceEvent::Action::Other;
}

HidDeviceEvent hidDeviceEventFromUdev(const char* action, const char* syspath, const char* devnode) {
    // Each null from udev becomes empty text, so the event always holds valid strings.
    return {hidDeviceActionFromUdev(action ? action : ""), syspath ? syspath : "", devnode ? devnode : ""};
}

std::unique_ptr<UdevHidMonitor> UdevHidMonitor::create(std::string& error) {
    struct udev* context = udev_new();
    if (!context) {
        error = "cannot create a udev context";
        return nullptr;
    }
    // Events from udev itself, not the raw kernel ones: udev sends them after its
    // rules have run, so the node's access rights (the uaccess tag) are in place when
    // the arrival is seen.
    struct udev_monitor* monitor = udev_monitor_new_from_netlink(context, "udev");
    if (!monitor) {
        error = "cannot create a udev monitor: " + std::generic_category().message(errno);
        // The context is released here because no object owns it yet.
        udev_unref(context);
        return nullptr;
    }
    // Both return a negative errno on failure.
    int result = udev_monitor_filter_add_match_subsystem_devtype(monitor, "hidraw", nullptr);
    // Receiving is enabled only after the filter is in place, and only if adding the filter
    // succeeded.
    if (result >= 0) result = udev_monitor_enable_receiving(monitor);
    if (result < 0) {
        // The result is negated, so -EPERM, for example, is reported with EPERM's message.
        error = "cannot watch udev for hidraw devices: " + std::generic_category().message(-result);
        udev_monitor_unref(monitor);
        udev_unref(context);
        return nullptr;
    }
    // new is used instead of make_unique because the constructor is private.
    return std::unique_ptr<UdevHidMonitor>(new UdevHidMonitor(context, monitor));
}

UdevHidMonitor::UdevHidMonitor(struct udev* context, struct udev_monitor* monitor)
    : udev_(context), monitor_(monitor) {}

UdevHidMonitor::~UdevHidMonitor() {
    udev_monitor_unref(monitor_);
    udev_unref(udev_);
}

int UdevHidMonitor::fd() const { return udev_monitor_get_fd(monitor_); }

std::optional<HidDeviceEvent> UdevHidMonitor::receive() {
    // The loop runs until the monitor returns null. A record without a sysfs path is dropped and
    // the next one is tried.
    while (struct udev_device* device = udev_monitor_receive_device(monitor_)) {
        HidDeviceEvent event = hidDeviceEventFromUdev(udev_device_get_action(device), udev_device_get_syspath(device),
                                                      udev_device_get_devnode(device));
        // The record is released before returning; the event already holds its own copies of the
        // strings.
        udev_device_unref(device);
        if (!event.path.empty()) return event;
    }
    return std::nullopt;
}

} // namespace tira::platform
