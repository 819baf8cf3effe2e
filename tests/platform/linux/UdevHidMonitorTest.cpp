/*
 * Checks how udev events become HidDeviceEvent values: action words are mapped and the path field
 * is the sysfs path the device watch matches on. A live monitor's descriptor must also be
 * non-blocking, so that it can be drained from a poll loop.
 */
#include "platform/linux/UdevHidMonitor.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/DeviceWatch.h"

namespace tira {
namespace {

using Action = platform::HidDeviceEvent::Action;

TEST(UdevHidMonitorTest, UdevActionsBecomeArrivalsAndRemovals) {
    // Only the exact lowercase words "add" and "remove" map to Arrived and Removed; any other
    // word, the empty string and a different case all give Other.
    const std::vector<std::pair<const char*, Action>> cases = {
        {"add", Action::Arrived},  {"remove", Action::Removed}, {"change", Action::Other}, {"bind", Action::Other},
        {"unbind", Action::Other}, {"", Action::Other},         {"ADD", Action::Other},
    };
    for (const auto& [word, action] : cases) {
        SCOPED_TRACE(word);
        EXPECT_EQ(platform::hidDeviceActionFromUdev(word), action);
    }
    // Null action, syspath and devnode are all accepted and yield Other with empty strings.
    const platform::HidDeviceEvent empty = platform::hidDeviceEventFromUdev(nullptr, nullptr, nullptr);
    EXPECT_EQ(empty.action, Action::Other);
    EXPECT_EQ(empty.path, "");
    EXPECT_EQ(empty.devnode, "");
}

// The device watch tells the mouse by its path; the node's sysfs path names the
// HID device (bus:vendor:product.instance), /dev/hidrawN does not.
TEST(UdevHidMonitorTest, EventPathIsWhatTheDeviceWatchRecognises) {
    const char* syspath = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.1/0003:22D4:130C.0004/hidraw/hidraw3";
    const platform::HidDeviceEvent mouse = platform::hidDeviceEventFromUdev("add", syspath, "/dev/hidraw3");
    EXPECT_EQ(mouse.action, Action::Arrived);
    EXPECT_EQ(mouse.path, syspath);
    EXPECT_EQ(mouse.devnode, "/dev/hidraw3");
    // The same check on the devnode fails, so whatever forwards events to the watch must pass
    // path, not devnode.
    EXPECT_TRUE(device::isTiraInterfacePath(mouse.path));
    EXPECT_FALSE(device::isTiraInterfacePath(mouse.devnode));

    const platform::HidDeviceEvent bootloader = platform::hidDeviceEventFromUdev(
        "remove", "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/0003:22D4:130B.0005/hidraw/hidraw4", nullptr);
    EXPECT_EQ(bootloader.action, Action::Removed);
    EXPECT_EQ(bootloader.devnode, "");
    EXPECT_FALSE(device::isTiraInterfacePath(bootloader.path));
}

TEST(UdevHidMonitorTest, MonitorDescriptorDoesNotBlock) {
    std::string error;
    const auto monitor = platform::UdevHidMonitor::create(error);
    // Where no udev monitor can be created, the test is skipped rather than failed; on success,
    // error stays empty.
    if (!monitor) GTEST_SKIP() << "no udev monitor in this environment: " << error;
    EXPECT_TRUE(error.empty());
    ASSERT_GE(monitor->fd(), 0);
    // A poll loop wakes on the descriptor and then drains it; a blocking socket would
    // hang the caller once the queue is empty.
    const int flags = ::fcntl(monitor->fd(), F_GETFL);
    ASSERT_GE(flags, 0);
    EXPECT_NE(flags & O_NONBLOCK, 0);
    // Drains queued events, at most 100, so the next receive meets an empty queue and must return
    // empty at once instead of waiting.
    for (int i = 0; i < 100 && monitor->receive(); ++i) {
    }
    EXPECT_FALSE(monitor->receive().has_value());
}

} // namespace
} // namespace tira
