#include "device/MouseLink.h"

#include <algorithm>

#include "device/LinkTexts.h"

namespace tira::device {

bool MouseLink::openMouseDevice() {
    close();
    wire::VendorCollection found = wire::openVendorCollection(transport_, wire::kTiraVendorId, wire::kTiraProductId);
    if (found.lastExamined) capabilities_ = *found.lastExamined;
    lastError_ = found.error;
    if (!found.device) return false;
    device_ = std::move(found.device);
    devicePresent_ = true;
    return true;
}

void MouseLink::close() { device_.reset(); }

platform::HidError MouseLink::sendWithOneRetry(std::span<const std::uint8_t> report) {
    platform::HidError error = device_->setFeature(report);
    if (error.failed() && isRetriedHidError(error.kind)) error = device_->setFeature(report);
    return error;
}

void MouseLink::noteFailure(const platform::HidError& error) {
    lastError_ = error;
    // The handle is dead: the next command opens the mouse again, also when no
    // removal was seen (the mouse may be back by then, as a new device).
    if (error.kind == platform::HidErrorKind::DeviceGone) {
        device_.reset();
        devicePresent_ = false;
    }
}

bool MouseLink::sendFeatureReport(std::span<const std::uint8_t> report) {
    if (!device_) {
        lastError_ = {platform::HidErrorKind::NotOpen, kNoMouseOpen};
        return false;
    }
    const platform::HidError error = sendWithOneRetry(report);
    if (error.failed()) noteFailure(error);
    return !error.failed();
}

bool MouseLink::receiveReply(std::span<std::uint8_t, wire::kCommandReportSize> buffer) {
    for (int attempt = 0; attempt < kReplyPolls; ++attempt) {
        wire::CommandReport working{};
        std::copy(buffer.begin(), buffer.end(), working.begin());
        if (!device_) {
            lastError_ = {platform::HidErrorKind::NotOpen, kNoMouseOpen};
            return false;
        }
        if (const platform::HidError error = device_->getFeature(working); error.failed()) {
            noteFailure(error);
            return false;
        }
        const std::uint8_t status = working[wire::kStatusByte];
        if (status == wire::kReplyDone) {
            std::copy(working.begin(), working.end(), buffer.begin());
            return true;
        }
        if (status == wire::kReplyBusy) {
            if (attempt == kBusyPollThatFails) {
                lastError_ = {platform::HidErrorKind::Other, kMouseStayedBusy};
                return false;
            }
            clock_.sleepMs(kBusyPauseMs);
        }
    }
    // Five answers and none of them "done": no reply came, whatever the mouse said.
    lastError_ = {platform::HidErrorKind::Other, kCommandNotConfirmed};
    return false;
}

bool MouseLink::readReply(std::span<std::uint8_t> buffer) {
    if (buffer.size() != wire::kCommandReportSize) {
        lastError_ = {platform::HidErrorKind::InvalidParameter, kCommandReportsOnly};
        return false;
    }
    return receiveReply(buffer.first<wire::kCommandReportSize>());
}

} // namespace tira::device
