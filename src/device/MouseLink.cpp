#include "device/MouseLink.h"

namespace tira {

bool MouseLink::OpenMouseDevice() {
    Close();
    lastError_ = HidError::ok();
    for (const HidInterfaceInfo& info : transport_.enumerate()) {
        capabilities_ = info;
        if (info.vendorId != kTiraVendorId || info.productId != kTiraProductId) continue;
        // The mouse also shows its pointer collection; only the vendor one speaks.
        if (info.usagePage != kTiraVendorUsagePage || info.usage != kTiraVendorUsage) continue;
        HidError error;
        std::unique_ptr<HidDevice> device = transport_.open(info.path, error);
        if (!device) {
            lastError_ = error;
            continue;
        }
        device_ = std::move(device);
        devicePresent_ = true;
        return true;
    }
    return false;
}

void MouseLink::Close() { device_.reset(); }

bool MouseLink::SendFeatureReport(std::span<const std::uint8_t> report) {
    if (!device_) {
        lastError_ = {HidErrorKind::NotOpen, "no mouse is open"};
        return false;
    }
    HidError error = device_->setFeature(report);
    if (error.failed() && IsRetriedHidError(error.kind)) error = device_->setFeature(report);
    if (error.failed()) lastError_ = error;
    return !error.failed();
}

bool MouseLink::ReceiveReply(CommandReport& buffer) {
    for (int attempt = 0; attempt < kReplyPolls; ++attempt) {
        CommandReport working = buffer;
        if (!device_) {
            lastError_ = {HidErrorKind::NotOpen, "no mouse is open"};
            return false;
        }
        if (const HidError error = device_->getFeature(working); error.failed()) {
            lastError_ = error;
            return false;
        }
        const std::uint8_t status = working[1];
        if (status == kReplyDone) {
            buffer = working;
            return true;
        }
        if (status == kReplyBusy) {
            if (attempt == kBusyPollThatFails) {
                lastError_ = {HidErrorKind::Other, "the mouse stayed busy"};
                return false;
            }
            clock_.sleepMs(kBusyPauseMs);
        }
    }
    // Five answers and none of them "done": no reply came, whatever the mouse said.
    lastError_ = {HidErrorKind::Other, "the mouse did not confirm the command"};
    return false;
}

} // namespace tira
