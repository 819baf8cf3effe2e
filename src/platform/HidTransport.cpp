/*
 * Maps HidErrorKind to and from Windows error numbers through a single table, formats errors for
 * messages, and names the kinds the protocol retries.
 */
#include "platform/HidTransport.h"

#include <array>
#include <utility>

namespace tira::platform {

namespace {
// The table holds one entry per kind, and both lookups scan it in order.
constexpr std::array<std::pair<HidErrorKind, int>, 10> kWindowsNumbers{{
    {HidErrorKind::None, 0},
    {HidErrorKind::NotReady, 21},
    {HidErrorKind::Crc, 23},
    {HidErrorKind::WriteFault, 29},
    {HidErrorKind::InvalidParameter, 87},
    {HidErrorKind::FunctionFailed, 1627},
    {HidErrorKind::AccessDenied, 5},
    {HidErrorKind::DeviceGone, 1167},
    {HidErrorKind::NotOpen, 6},
    {HidErrorKind::Other, 31},
}};
} // namespace

int windowsErrorNumber(HidErrorKind kind) {
    for (const auto& [k, number] : kWindowsNumbers) {
        if (k == kind) return number;
    }
    // This fallback equals Other's number, 31.
    return 31;
}

HidErrorKind hidErrorKindFromWindows(int number) {
    for (const auto& [kind, n] : kWindowsNumbers) {
        if (n == number) return kind;
    }
    return HidErrorKind::Other;
}

std::string hidErrorText(const HidError& error) {
    if (!error.failed()) return {};
    // A DeviceGone error with empty detail gives "failed (1167)"; one with detail "device gone"
    // gives "device gone (1167)".
    return (error.detail.empty() ? std::string("failed") : error.detail) + " (" +
           std::to_string(windowsErrorNumber(error.kind)) + ")";
}

// Only the five transient kinds return true; None, the final kinds and Other return false.
bool isRetriedHidError(HidErrorKind kind) {
    switch (kind) {
    case HidErrorKind::NotReady:
    case HidErrorKind::Crc:
    case HidErrorKind::WriteFault:
    case HidErrorKind::InvalidParameter:
    case HidErrorKind::FunctionFailed: return true;
    default: return false;
    }
}

} // namespace tira::platform
