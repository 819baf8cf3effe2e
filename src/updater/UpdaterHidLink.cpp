/*
 * Carries the updater's feature reports to one opened device and records each call's outcome in
 * lastError_. Sends and failed reads go through retryTransient for transient errors. A read that
 * works at once goes through pollWhileBusy instead, which reads again while the reply's status
 * byte says busy or not ready.
 */
#include "updater/UpdaterHidLink.h"

#include <algorithm>
#include <vector>

#include "updater/BootloaderProtocol.h"

namespace tira::updater {

bool UpdaterHidLink::open(std::uint16_t vendorId, std::uint16_t productId) {
    // Dropping the old handle first means a failed open leaves isOpen() false rather than keeping
    // a stale device.
    release();
    wire::VendorCollection found = wire::openVendorCollection(transport_, vendorId, productId);
    lastError_ = found.error;
    device_ = std::move(found.device);
    return device_ != nullptr;
}

platform::HidError UpdaterHidLink::retryTransient(platform::HidError error,
                                                  const std::function<platform::HidError()>& again) {
    // Successes and non-transient errors come back untouched; otherwise at most kTransferRetries
    // (3) more attempts follow, each failed one followed by a 50 ms pause, so four attempts in
    // all.
    if (!error.failed() || !platform::isRetriedHidError(error.kind)) return error;
    for (int retry = 0; retry < kTransferRetries; ++retry) {
        error = again();
        if (!error.failed()) return error;
        clock_.sleepMs(kTransferRetryPauseMs);
    }
    return error;
}

platform::HidError UpdaterHidLink::pollWhileBusy(std::span<std::uint8_t> buffer,
                                                 const std::function<platform::HidError()>& read) {
    const auto busy = [&] { return buffer[wire::kStatusByte] == kHcBusy || buffer[wire::kStatusByte] == kHcNotReady; };
    if (!busy()) return platform::HidError::ok();
    platform::HidError error;
    // A pause follows only a read that worked and still shows busy, growing by 100 ms per poll:
    // none after poll 1, then 100, 200, 300 and 400 ms after polls 2 to 5.
    for (int poll = 1; poll <= kBusyPolls; ++poll) {
        error = read();
        if (!error.failed() && buffer[wire::kStatusByte] == kHcOk) return error;
        if (!error.failed() && busy() && poll > 1) {
            clock_.sleepMs(static_cast<std::uint32_t>(poll - 1) * kBusyPollPauseStepMs);
        }
    }
    // Still busy: the read itself worked, and the caller sees the busy status.
    return error;
}

bool UpdaterHidLink::sendReport(std::span<const std::uint8_t> report) {
    if (!device_) {
        lastError_ = {platform::HidErrorKind::NotOpen, "no device is open"};
        return false;
    }
    // Every retry sends this same copy, so each attempt carries identical bytes.
    const std::vector<std::uint8_t> kept(report.begin(), report.end());
    lastError_ = retryTransient(device_->setFeature(kept), [&] { return device_->setFeature(kept); });
    return !lastError_.failed();
}

bool UpdaterHidLink::readReply(std::span<std::uint8_t> buffer) {
    // The buffer must reach past kStatusByte, or neither the busy check nor the caller could read
    // a status.
    if (!device_ || buffer.size() <= wire::kStatusByte) {
        lastError_ = {device_ ? platform::HidErrorKind::InvalidParameter : platform::HidErrorKind::NotOpen,
                      "nothing to read into"};
        return false;
    }
    const std::vector<std::uint8_t> kept(buffer.begin(), buffer.end());
    auto read = [&] {
        // The buffer is reset to what the caller passed (report id and zeros) before every read
        // and after a failed one, so each try starts alike and a failure leaves it as given.
        std::copy(kept.begin(), kept.end(), buffer.begin());
        platform::HidError error = device_->getFeature(buffer);
        if (error.failed()) std::copy(kept.begin(), kept.end(), buffer.begin());
        return error;
    };
    const platform::HidError first = read();
    // A failed read is retried like a send; the first read that works ends it,
    // whatever status it carries. A read that worked at once polls while busy.
    lastError_ = first.failed() ? retryTransient(first, read) : pollWhileBusy(buffer, read);
    return !lastError_.failed();
}

} // namespace tira::updater
