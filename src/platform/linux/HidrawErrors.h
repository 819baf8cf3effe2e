#pragma once
// How a failed hidraw call becomes a HidError. The kernel reports USB transfer
// faults as errno values (see the kernel's USB error-code notes); they map onto the
// error kinds the protocol's retry rules are written in:
//
//   errno                               kind               why
//   EAGAIN, EBUSY, ETIMEDOUT            NotReady           device or bus busy, or no answer in time
//   EPROTO, EILSEQ                      Crc                bit-stuffing or CRC error on the wire
//   EIO (set feature)                   WriteFault         the report did not get through
//   EIO (get feature)                   FunctionFailed     the request did not complete
//   EPIPE                               FunctionFailed     the device stalled the request
//   EINVAL, EOVERFLOW                   InvalidParameter   report length or id refused; reply too long
//   EACCES, EPERM                       AccessDenied       no permission on the node (udev rule missing)
//   ENODEV, ENXIO, ESHUTDOWN, ENOENT    DeviceGone         unplugged, or no such node
//   anything else (EIO on open too)     Other
//
// The first five kinds are sent again once by the protocol; the rest are final.
// A transfer that moves fewer bytes than asked is a failure too: WriteFault when
// sending, FunctionFailed when reading (the device answered with a shorter report).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/HidTransport.h"

namespace tira::platform {

enum class HidrawCall { Open, SetFeature, GetFeature };

HidErrorKind hidErrorKindFromErrno(int error, HidrawCall call);

// The outcome of a feature-report ioctl on `path` for report `reportId` that was
// asked to move `asked` bytes and returned `result` (with `error` the errno when
// negative). The detail names the call, the report, the path and the cause.
HidError featureTransferResult(HidrawCall call, std::string_view path, std::uint8_t reportId, std::size_t asked,
                               long result, int error);

} // namespace tira::platform
