#pragma once
// HID on Windows through SetupAPI and the HID class driver: enumeration of the HID
// interface class (HidD_GetHidGuid, SetupDiGetClassDevsW with present devices and
// device interfaces), each interface's vendor and product (HidD_GetAttributes) and
// top-level usage (HidD_GetPreparsedData, HidP_GetCaps), and feature reports through
// HidD_SetFeature and HidD_GetFeature on a handle opened for synchronous I/O.
//
// The system's error numbers (GetLastError) become the seam's kinds as they are: the
// five the protocol retries (21, 23, 29, 87, 1627), access denied (5), device not
// connected (1167), invalid handle (6); a path that names nothing (2, 3) is a device
// that has gone. Anything else is Other, with the system's words in the detail.

#include <memory>
#include <string>

#include "platform/HidTransport.h"

namespace tira::platform {

class Win32HidTransport final : public HidTransport {
public:
    // Every interface of the HID class, in the order SetupAPI gives them. An interface
    // that cannot be opened even for its attributes (one another program holds
    // exclusively) is left out.
    std::vector<HidInterfaceInfo> enumerate() override;
    // Paths as enumerate() gives them (UTF-8 of the interface's device path).
    std::unique_ptr<HidDevice> open(const std::string& path, HidError& error) override;
};

// The seam's error for a Windows error number: the kind, and the detail "what:
// the system's words".
HidError hidErrorFromWindows(unsigned long number, const std::string& what);

} // namespace tira::platform
