#include "platform/win32/Win32HidTransport.h"

// windows.h first: the SetupAPI and HID headers build on its types.
#include <windows.h>

// MinGW's HID headers declare C functions without saying so; hidpi.h needs hidusage.h first.
extern "C" {
#include <hidusage.h>
#include <hidpi.h>
#include <hidsdi.h>
}
#include <setupapi.h>

#include <vector>

#include "platform/win32/Win32Text.h"

namespace tira::platform {

namespace {

class Win32HidDevice final : public HidDevice {
public:
    explicit Win32HidDevice(HANDLE handle) : handle_(handle) {}
    ~Win32HidDevice() override { ::CloseHandle(handle_); }
    Win32HidDevice(const Win32HidDevice&) = delete;
    Win32HidDevice& operator=(const Win32HidDevice&) = delete;

    HidError setFeature(std::span<const std::uint8_t> report) override {
        if (report.empty()) return {HidErrorKind::InvalidParameter, "set feature: empty report"};
        // HidD_SetFeature takes a writable buffer though it only reads it.
        std::vector<std::uint8_t> buffer(report.begin(), report.end());
        if (::HidD_SetFeature(handle_, buffer.data(), static_cast<ULONG>(buffer.size())) == FALSE)
            return hidErrorFromWindows(::GetLastError(), "set feature");
        return HidError::ok();
    }

    HidError getFeature(std::span<std::uint8_t> report) override {
        if (report.empty()) return {HidErrorKind::InvalidParameter, "get feature: empty report"};
        if (::HidD_GetFeature(handle_, report.data(), static_cast<ULONG>(report.size())) == FALSE)
            return hidErrorFromWindows(::GetLastError(), "get feature");
        return HidError::ok();
    }

private:
    HANDLE handle_;
};

// Closes on every path out.
struct HandleCloser {
    HANDLE handle;
    ~HandleCloser() {
        if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
    }
};

struct DeviceInfoSet {
    HDEVINFO set;
    ~DeviceInfoSet() {
        if (set != INVALID_HANDLE_VALUE) ::SetupDiDestroyDeviceInfoList(set);
    }
};

// The interface's device path, or empty when SetupAPI cannot give it.
std::wstring interfacePath(HDEVINFO set, SP_DEVICE_INTERFACE_DATA& entry) {
    DWORD size = 0;
    ::SetupDiGetDeviceInterfaceDetailW(set, &entry, nullptr, 0, &size, nullptr);
    if (size < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) return {};
    // The record is a fixed header followed by the path; its size field names the header.
    std::vector<std::uint8_t> storage(size);
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(storage.data());
    detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
    if (::SetupDiGetDeviceInterfaceDetailW(set, &entry, detail, size, nullptr, nullptr) == FALSE) return {};
    return detail->DevicePath;
}

// Vendor, product and top-level usage of one interface. Opened with no access rights:
// enough for the attributes and capabilities, even of a keyboard or mouse the system
// holds for itself.
bool describe(const std::wstring& path, HidInterfaceInfo& info) {
    HandleCloser device{::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      0, nullptr)};
    if (device.handle == INVALID_HANDLE_VALUE) return false;
    HIDD_ATTRIBUTES attributes{};
    attributes.Size = sizeof attributes;
    if (::HidD_GetAttributes(device.handle, &attributes) == FALSE) return false;
    info.vendorId = attributes.VendorID;
    info.productId = attributes.ProductID;
    PHIDP_PREPARSED_DATA preparsed = nullptr;
    if (::HidD_GetPreparsedData(device.handle, &preparsed) == FALSE) return false;
    HIDP_CAPS caps{};
    const NTSTATUS status = ::HidP_GetCaps(preparsed, &caps);
    ::HidD_FreePreparsedData(preparsed);
    if (status != HIDP_STATUS_SUCCESS) return false;
    info.usagePage = caps.UsagePage;
    info.usage = caps.Usage;
    return true;
}

} // namespace

HidError hidErrorFromWindows(unsigned long number, const std::string& what) {
    HidErrorKind kind = hidErrorKindFromWindows(static_cast<int>(number));
    if (number == ERROR_FILE_NOT_FOUND || number == ERROR_PATH_NOT_FOUND) kind = HidErrorKind::DeviceGone;
    return {kind, what + ": " + systemMessage(number)};
}

std::vector<HidInterfaceInfo> Win32HidTransport::enumerate() {
    std::vector<HidInterfaceInfo> found;
    GUID hidClass{};
    ::HidD_GetHidGuid(&hidClass);
    DeviceInfoSet set{::SetupDiGetClassDevsW(&hidClass, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE)};
    if (set.set == INVALID_HANDLE_VALUE) return found;
    for (DWORD index = 0;; ++index) {
        SP_DEVICE_INTERFACE_DATA entry{};
        entry.cbSize = sizeof entry;
        if (::SetupDiEnumDeviceInterfaces(set.set, nullptr, &hidClass, index, &entry) == FALSE) break;
        const std::wstring path = interfacePath(set.set, entry);
        HidInterfaceInfo info;
        if (path.empty() || !describe(path, info)) continue;
        info.path = utf8FromWide(path);
        found.push_back(std::move(info));
    }
    return found;
}

std::unique_ptr<HidDevice> Win32HidTransport::open(const std::string& path, HidError& error) {
    const std::wstring wide = wideFromUtf8(path);
    // Read and write, shared, synchronous: every exchange waits for its answer.
    HANDLE handle = ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = hidErrorFromWindows(::GetLastError(), "open " + path);
        return nullptr;
    }
    error = HidError::ok();
    return std::make_unique<Win32HidDevice>(handle);
}

} // namespace tira::platform
