/*
 * Turns the errno and byte count of a hidraw call into a HidError. hidErrorKindFromErrno decides
 * EIO by the call and looks every other errno up in kErrnoKinds. featureTransferResult builds one
 * detail text naming the transfer and uses it both for a failed ioctl and for a transfer that
 * moved the wrong number of bytes.
 */
#include "platform/linux/HidrawErrors.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>

namespace tira::platform {

namespace {

// EIO is missing on purpose: its kind depends on the call (see hidErrorKindFromErrno).
constexpr std::array<std::pair<int, HidErrorKind>, 14> kErrnoKinds{{
    {EAGAIN, HidErrorKind::NotReady},
    {EBUSY, HidErrorKind::NotReady},
    {ETIMEDOUT, HidErrorKind::NotReady},
    {EPROTO, HidErrorKind::Crc},
    {EILSEQ, HidErrorKind::Crc},
    {EPIPE, HidErrorKind::FunctionFailed},
    {EINVAL, HidErrorKind::InvalidParameter},
    {EOVERFLOW, HidErrorKind::InvalidParameter},
    {EACCES, HidErrorKind::AccessDenied},
    {EPERM, HidErrorKind::AccessDenied},
    {ENODEV, HidErrorKind::DeviceGone},
    {ENXIO, HidErrorKind::DeviceGone},
    {ESHUTDOWN, HidErrorKind::DeviceGone},
    {ENOENT, HidErrorKind::DeviceGone},
}};

// Formats a report id as two uppercase hex digits, so 5 gives "0x05". The longest text, "0xFF",
// fits the eight-byte buffer with its terminator.
std::string reportName(std::uint8_t reportId) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(reportId));
    return text;
}

} // namespace

HidErrorKind hidErrorKindFromErrno(int error, HidrawCall call) {
    if (error == EIO) {
        switch (call) {
        case HidrawCall::SetFeature: return HidErrorKind::WriteFault;
        case HidrawCall::GetFeature: return HidErrorKind::FunctionFailed;
        case HidrawCall::Open: return HidErrorKind::Other;
        }
    }
    // This is a linear search over the fourteen entries. An errno in none of them, 0 included,
    // falls through to Other.
    for (const auto& [number, kind] : kErrnoKinds) {
        if (number == error) return kind;
    }
    return HidErrorKind::Other;
}

HidError featureTransferResult(HidrawCall call, std::string_view path, std::uint8_t reportId, std::size_t asked,
                               long result, int error) {
    const bool sending = call == HidrawCall::SetFeature;
    const std::string what = std::string(sending ? "sending" : "reading") + " feature report " + reportName(reportId) +
                             (sending ? " to " : " from ") + std::string(path);
    // The errno is consulted only for a negative result. For example, -1 with EPIPE on a get gives
    // FunctionFailed, followed by the errno's message.
    if (result < 0) {
        return {hidErrorKindFromErrno(error, call), what + " failed: " + std::generic_category().message(error)};
    }
    const auto moved = static_cast<std::size_t>(result);
    // A non-negative count that differs from the one asked is still an error. Asking to send 9
    // bytes and moving 7 gives WriteFault with "moved 7 of 9 bytes".
    if (moved != asked) {
        return {sending ? HidErrorKind::WriteFault : HidErrorKind::FunctionFailed,
                what + " moved " + std::to_string(moved) + " of " + std::to_string(asked) + " bytes"};
    }
    return HidError::ok();
}

} // namespace tira::platform
