#pragma once
// Seam: HID interfaces and their feature reports.
//
// Report buffers always start with the report id, and their lengths include that
// byte: a 64-byte command report is 64 bytes here, as hidapi and hidraw count it.
// Backends: hidraw (Linux), hidapi (other platforms), the virtual TIRA, test fakes.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tira::platform {

// Why a HID call failed. The first five are the transient faults the protocol
// retries (named by their Windows error numbers, which the retry rules speak of);
// the rest are final.
enum class HidErrorKind {
    None,
    NotReady,         // 21
    Crc,              // 23
    WriteFault,       // 29
    InvalidParameter, // 87
    FunctionFailed,   // 1627
    AccessDenied,     // 5
    DeviceGone,       // 1167 (device not connected)
    NotOpen,          // 6 (invalid handle): no device is open
    Other,            // 31 (a device attached to the system is not functioning)
};

// The Windows error number of a kind, for logs and the retry rules.
int windowsErrorNumber(HidErrorKind kind);
// The kind of a Windows error number; unknown numbers are Other. Kept for the native
// Windows backend to come, which gets numbers from the system; tests name faults by them.
HidErrorKind hidErrorKindFromWindows(int number);
// True for the five error numbers the transfer rules send again: 21, 23, 29, 87, 1627.
bool isRetriedHidError(HidErrorKind kind);

struct HidError {
    HidErrorKind kind = HidErrorKind::None;
    std::string detail; // what the backend saw, for messages

    bool failed() const { return kind != HidErrorKind::None; }
    static HidError ok() { return {}; }
};

// An error for a message: what the backend saw and the Windows number, "device gone
// (1167)"; empty for no error.
std::string hidErrorText(const HidError& error);

// One top-level collection of a HID device, as enumeration reports it.
struct HidInterfaceInfo {
    std::string path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t usagePage = 0;
    std::uint16_t usage = 0;

    friend bool operator==(const HidInterfaceInfo&, const HidInterfaceInfo&) = default;
};

// An open interface. Closing is destruction.
class HidDevice {
public:
    virtual ~HidDevice() = default;
    // Sends report[0]'s feature report with report.size() bytes.
    virtual HidError setFeature(std::span<const std::uint8_t> report) = 0;
    // Reads the feature report whose id is in report[0] into report (its size is
    // the length asked for).
    virtual HidError getFeature(std::span<std::uint8_t> report) = 0;
};

class HidTransport {
public:
    virtual ~HidTransport() = default;
    // Every top-level collection of every HID device present, in the system's order.
    virtual std::vector<HidInterfaceInfo> enumerate() = 0;
    // Opens one interface for reading and writing; null with the reason on failure.
    virtual std::unique_ptr<HidDevice> open(const std::string& path, HidError& error) = 0;
};

} // namespace tira::platform
