// HID discovery and device notifications against the real Win32 calls. Under Wine
// there is no TIRA: discovery must walk what is there and find nothing, and the
// notifications are what Windows would send, put into the window by hand.
#include <windows.h>

#include <dbt.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "device/DeviceCommands.h"
#include "device/DeviceWatch.h"
#include "device/MouseLink.h"
#include "platform/Clock.h"
#include "platform/win32/Win32HidMonitor.h"
#include "platform/win32/Win32HidTransport.h"
#include "wire/TiraWire.h"

namespace tira::platform {
namespace {

TEST(Win32HidTransport, WithoutAMouseNothingIsFoundAndNothingIsSent) {
    Win32HidTransport transport;
    const std::vector<HidInterfaceInfo> found = transport.enumerate();
    EXPECT_TRUE(std::none_of(found.begin(), found.end(),
                             [](const HidInterfaceInfo& info) { return info.vendorId == wire::kTiraVendorId; }));
    VirtualClock clock;
    device::MouseLink link(transport, clock);
    EXPECT_FALSE(link.openMouseDevice());
    const std::uint8_t report[64] = {0x60, 0x02};
    EXPECT_FALSE(link.sendFeatureReport(report));
    device::FirmwareVersionRecord version;
    EXPECT_EQ(device::readFirmwareVersion(link, version), device::DeviceResult::Failed);
    EXPECT_TRUE(clock.sleeps().empty()); // failed without any of the command's waits
}

TEST(Win32HidTransport, AnInterfaceThatIsNotThereIsGone) {
    Win32HidTransport transport;
    HidError error;
    const std::string path = R"(\\?\hid#vid_22d4&pid_130c&mi_01#0&0000&0#{4d1e55b2-f16f-11cf-88cb-001111000030})";
    EXPECT_EQ(transport.open(path, error), nullptr);
    EXPECT_EQ(error.kind, HidErrorKind::DeviceGone);
    EXPECT_NE(error.detail.find(path), std::string::npos) << error.detail;
}

// The system's error numbers as the protocol's retry rules see them.
TEST(Win32HidTransport, SystemErrorsBecomeTheSeamsKinds) {
    const struct {
        unsigned long number;
        HidErrorKind kind;
        bool retried;
    } cases[] = {
        {21, HidErrorKind::NotReady, true},          {23, HidErrorKind::Crc, true},
        {29, HidErrorKind::WriteFault, true},        {87, HidErrorKind::InvalidParameter, true},
        {1627, HidErrorKind::FunctionFailed, true},  {5, HidErrorKind::AccessDenied, false},
        {1167, HidErrorKind::DeviceGone, false},     {2, HidErrorKind::DeviceGone, false},
        {3, HidErrorKind::DeviceGone, false},        {6, HidErrorKind::NotOpen, false},
        {1784, HidErrorKind::Other, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const HidError error = hidErrorFromWindows(c.number, "set feature");
        EXPECT_EQ(error.kind, c.kind);
        EXPECT_EQ(isRetriedHidError(error.kind), c.retried);
        EXPECT_EQ(error.detail.rfind("set feature: ", 0), 0u) << error.detail;
        EXPECT_GT(error.detail.size(), std::strlen("set feature: "));
    }
}

// What Windows puts in lParam: the broadcast header and the interface's path.
std::vector<std::uint8_t> interfaceBroadcast(const std::wstring& path) {
    std::vector<std::uint8_t> storage(sizeof(DEV_BROADCAST_DEVICEINTERFACE_W) + path.size() * sizeof(wchar_t));
    auto* broadcast = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_W*>(storage.data());
    broadcast->dbcc_size = static_cast<DWORD>(storage.size());
    broadcast->dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    std::memcpy(broadcast->dbcc_name, path.c_str(), (path.size() + 1) * sizeof(wchar_t));
    return storage;
}

TEST(Win32HidMonitor, ArrivalAndRemovalReachTheDeviceWatch) {
    std::string error;
    std::unique_ptr<Win32HidMonitor> monitor = Win32HidMonitor::create(error);
    ASSERT_NE(monitor, nullptr) << error;
    int wakeUps = 0;
    monitor->setWakeUp([&] { ++wakeUps; });
    const std::wstring tira = L"\\\\?\\HID#VID_22D4&PID_130C&MI_01#7&2f0a1b3c&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}";
    const std::wstring keyboard = L"\\\\?\\HID#VID_046D&PID_C31C&MI_00#7&1a2b3c4d&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}";
    auto send = [&](WPARAM event, std::vector<std::uint8_t> data) {
        ::SendMessageW(static_cast<HWND>(monitor->window()), WM_DEVICECHANGE, event,
                       reinterpret_cast<LPARAM>(data.data()));
    };
    send(DBT_DEVICEARRIVAL, interfaceBroadcast(tira));
    send(DBT_DEVICEARRIVAL, interfaceBroadcast(keyboard));
    send(DBT_DEVICEREMOVECOMPLETE, interfaceBroadcast(tira));
    // Neither an interface event nor one of the two codes: not for the watch.
    send(DBT_DEVICEQUERYREMOVE, interfaceBroadcast(tira));
    DEV_BROADCAST_HDR volume{sizeof(DEV_BROADCAST_HDR), DBT_DEVTYP_VOLUME, 0};
    ::SendMessageW(static_cast<HWND>(monitor->window()), WM_DEVICECHANGE, DBT_DEVICEARRIVAL,
                   reinterpret_cast<LPARAM>(&volume));
    EXPECT_EQ(wakeUps, 3);

    VirtualClock clock;
    Win32HidTransport transport;
    device::MouseLink link(transport, clock);
    device::DeviceWatch watch(link);
    using Action = HidInterfaceEvent::Action;
    const std::optional<HidInterfaceEvent> first = monitor->receive();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->action, Action::Arrived);
    EXPECT_TRUE(device::isTiraInterfacePath(first->path));
    // The mouse's arrival: the watch waits for it to settle and tries to open it (it is
    // not really there, so the label stays).
    EXPECT_EQ(watch.onArrival(first->path), std::nullopt);
    EXPECT_EQ(clock.sleeps(), std::vector<std::uint32_t>{device::kArrivalSettleMs});
    const std::optional<HidInterfaceEvent> second = monitor->receive();
    ASSERT_TRUE(second);
    EXPECT_FALSE(device::isTiraInterfacePath(second->path));
    const std::optional<HidInterfaceEvent> third = monitor->receive();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->action, Action::Removed);
    EXPECT_EQ(watch.onRemoval(third->path), "-.--");
    EXPECT_FALSE(monitor->receive());
}

} // namespace
} // namespace tira::platform
