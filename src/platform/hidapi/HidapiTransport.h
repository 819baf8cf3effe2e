#pragma once
// HID through hidapi: the backend for platforms without a native one, and an
// alternative to hidraw on Linux. hidapi reports a failure as text (hid_error), not
// as a number, so its error kinds are coarser than hidraw's:
//
//   call                         kind              when
//   open                         AccessDenied      errno EACCES/EPERM, or the text says permission or access is denied
//   open                         DeviceGone        errno ENOENT/ENODEV/ENXIO, or the text says no such file or device
//   open                         Other             anything else (not a HID node, library not initialised, ...)
//   set feature, get feature     FunctionFailed    any failure: a transient kind, so the protocol's one retry applies
//   set feature                  WriteFault        fewer bytes sent than asked
//   get feature                  FunctionFailed    fewer bytes read than asked (the count includes the report id)
//   any, empty report            InvalidParameter  nothing is sent
//
// Every detail carries hidapi's own text.

#include <memory>
#include <string>
#include <string_view>

#include "platform/HidTransport.h"

namespace tira::platform {

class HidapiLibrary;

class HidapiTransport final : public HidTransport {
public:
    // hidapi is initialised while any transport or device from one is alive, and
    // released (hid_exit) after the last of them.
    HidapiTransport();
    ~HidapiTransport() override;

    std::vector<HidInterfaceInfo> enumerate() override;
    // Give it paths from enumerate(): hidapi 0.13.1's hidraw flavour crashes when a
    // path opens but is not a hidraw node (an invalid free in hid_open_path).
    std::unique_ptr<HidDevice> open(const std::string& path, HidError& error) override;

private:
    std::shared_ptr<HidapiLibrary> library_;
};

// The kind of a failed open from the errno seen right after it (0 when none) and
// hidapi's text, as the table above says.
HidErrorKind hidapiOpenErrorKind(int error, std::string_view text);

// hidapi's wide text as UTF-8; "" for null.
std::string hidapiTextToUtf8(const wchar_t* text);

} // namespace tira::platform
