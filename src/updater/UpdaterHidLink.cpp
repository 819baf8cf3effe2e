#include "updater/UpdaterHidLink.h"

#include <algorithm>
#include <vector>

#include "device/MouseLink.h"
#include "updater/BootloaderProtocol.h"

namespace tira::updater {

bool UpdaterHidLink::open(std::uint16_t vendorId, std::uint16_t productId) {
    release();
    for (const HidInterfaceInfo& info : transport_.enumerate()) {
        if (info.vendorId != vendorId || info.productId != productId) continue;
        if (info.usagePage != kTiraVendorUsagePage || info.usage != kTiraVendorUsage) continue;
        HidError error;
        device_ = transport_.open(info.path, error);
        if (device_) return true;
        lastError_ = error;
    }
    return false;
}

HidError UpdaterHidLink::retryTransient(HidError error, const std::function<HidError()>& again) {
    if (!error.failed() || !IsRetriedHidError(error.kind)) return error;
    for (int retry = 0; retry < kTransferRetries; ++retry) {
        error = again();
        if (!error.failed()) return error;
        clock_.sleepMs(kTransferRetryPauseMs);
    }
    return error;
}

bool UpdaterHidLink::sendFeatureReport(std::span<const std::uint8_t> report) {
    if (!device_) {
        lastError_ = {HidErrorKind::NotOpen, "no device is open"};
        return false;
    }
    const std::vector<std::uint8_t> kept(report.begin(), report.end());
    const HidError error = retryTransient(device_->setFeature(kept), [&] { return device_->setFeature(kept); });
    if (error.failed()) lastError_ = error;
    return !error.failed();
}

bool UpdaterHidLink::readFeatureReport(std::span<std::uint8_t> buffer) {
    if (!device_ || buffer.size() <= kStatusByte) {
        lastError_ = {device_ ? HidErrorKind::InvalidParameter : HidErrorKind::NotOpen, "nothing to read into"};
        return false;
    }
    const std::vector<std::uint8_t> kept(buffer.begin(), buffer.end());
    auto read = [&] {
        std::copy(kept.begin(), kept.end(), buffer.begin());
        HidError error = device_->getFeature(buffer);
        if (error.failed()) std::copy(kept.begin(), kept.end(), buffer.begin());
        return error;
    };
    HidError error = read();
    if (error.failed()) {
        // A failed read is retried like a send; the first read that works ends it,
        // whatever status it carries.
        error = retryTransient(error, read);
        if (error.failed()) lastError_ = error;
        return !error.failed();
    }
    const auto busy = [&] { return buffer[kStatusByte] == kHcBusy || buffer[kStatusByte] == kHcNotReady; };
    if (!busy()) return true;
    for (int poll = 1; poll <= kBusyPolls; ++poll) {
        error = read();
        if (!error.failed() && buffer[kStatusByte] == kHcOk) return true;
        if (!error.failed() && busy() && poll > 1) {
            clock_.sleepMs(static_cast<std::uint32_t>(poll - 1) * kBusyPollPauseStepMs);
        }
    }
    // Still busy: the read itself worked, and the caller sees the busy status.
    if (error.failed()) lastError_ = error;
    return !error.failed();
}

} // namespace tira::updater
