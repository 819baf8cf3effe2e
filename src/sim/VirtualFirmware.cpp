#include "sim/VirtualFirmware.h"

#include <algorithm>

#include "device/DeviceCommands.h"
#include "device/SettingsImageReport.h"
#include "io/ByteOrder.h"
#include "sim/VirtualTira.h"
#include "updater/BootloaderProtocol.h"

namespace tira::sim {

namespace {

// Reply bytes 22-33 of the version command: the firmware's build tag.
constexpr std::array<std::uint8_t, commands::kFirmwareExtraSize> kBuildTag{'V', 'I', 'R', 'T', 'U', 'A',
                                                                           'L', '-', 'T', 'I', 'R', 'A'};

} // namespace

std::uint16_t virtualImageVersion(std::span<const std::uint8_t> image) {
    const std::size_t at = kImageVersionMarkerOffset;
    if (image.size() < at + kImageVersionMarker.size() + 2) return 0;
    if (!std::equal(kImageVersionMarker.begin(), kImageVersionMarker.end(),
                    image.begin() + static_cast<std::ptrdiff_t>(at))) {
        return 0;
    }
    return get16(image, at + kImageVersionMarker.size());
}

void stampVirtualImageVersion(std::span<std::uint8_t> image, std::uint16_t version) {
    const std::size_t at = kImageVersionMarkerOffset;
    if (image.size() < at + kImageVersionMarker.size() + 2) return;
    std::copy(kImageVersionMarker.begin(), kImageVersionMarker.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
    put16(image, at + kImageVersionMarker.size(), version);
}

std::vector<std::uint8_t> makeVirtualFirmwareImage(std::uint16_t version, std::size_t length, std::uint32_t seed) {
    std::vector<std::uint8_t> image(length);
    std::uint32_t x = seed * 2654435761u + 0x9E3779B9u;
    for (std::uint8_t& byte : image) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        byte = static_cast<std::uint8_t>(x >> 24);
    }
    stampVirtualImageVersion(image, version);
    return image;
}

// Until a command is answered the reply is all zeros, the report id too.
VirtualFirmware::VirtualFirmware(VirtualTira& mouse) : mouse_(mouse) {}

void VirtualFirmware::reset() { reply_ = buildCommandReply(0); }

void VirtualFirmware::answer(std::uint8_t status, std::uint32_t processingMs) {
    reply_ = buildCommandReply(status);
    replyReadyAt_ = mouse_.clock_.nowMs() + processingMs;
}

void VirtualFirmware::runCommand(const CommandReport& command) {
    using namespace commands;
    VirtualTiraState& state = mouse_.state_;
    const ProcessingTimes& times = mouse_.times_;
    const CommandFields fields = parseCommandReport(command);
    switch (fields.command) {
    case kReadFirmwareVersion:
        answer(kReplyDone, times.firmwareVersionMs);
        put16(reply_, kFirmwareVersionOffset, state.firmwareVersion);
        std::copy(kBuildTag.begin(), kBuildTag.end(), reply_.begin() + kFirmwareExtra);
        return;
    case updater::kReadControllerTag:
        answer(kReplyDone, times.controllerTagMs);
        std::copy_n(state.controllerTag.begin(), std::min(state.controllerTag.size(), updater::kTagSize),
                    reply_.begin() + updater::kTagOffset);
        return;
    case updater::kEnterBootloader:
        if (!std::equal(state.bootloaderRequest.begin(), state.bootloaderRequest.end(),
                        command.begin() + updater::kBootloaderRequestOffset)) {
            return answer(kReplyRejected, 0);
        }
        answer(kReplyDone, times.enterBootloaderMs);
        mouse_.scheduleRestart(VirtualMode::Bootloader, mouse_.state_.restartTimes.bootloaderArrivalMs);
        return;
    case kActiveProfile:
        answer(kReplyDone, times.activeProfileMs);
        reply_[kReplyData] = state.activeProfile;
        return;
    case kActivateProfile:
        if (fields.argument >= kProfileCount) return answer(kReplyRejected, 0);
        state.activeProfile = fields.argument;
        return answer(kReplyDone, times.activateMs);
    case kSurface:
        if (fields.subCommand == kSurfaceStart) return answer(kReplyDone, times.surfaceMs);
        if (fields.subCommand == kSurfaceRead) {
            answer(kReplyDone, times.surfaceMs);
            reply_[kReplyData] = state.surfaceQuality;
            return;
        }
        return answer(kReplyRejected, 0);
    case kLiftOff:
        if (fields.argument > kMaxLiftOffDistance ||
            (fields.subCommand != kLiftOffTest && fields.subCommand != kLiftOffSave)) {
            return answer(kReplyRejected, 0);
        }
        if (fields.subCommand == kLiftOffTest) {
            state.testedLiftOff = fields.argument;
            return answer(kReplyDone, times.liftOffTestMs);
        }
        state.storedLiftOff = fields.argument;
        state.testedLiftOff = 0;
        return answer(kReplyDone, times.liftOffSaveMs);
    default: return answer(kReplyRejected, 0);
    }
}

HidError VirtualFirmware::takeImageHalf(std::span<const std::uint8_t> report) {
    const std::optional<SettingsImageHalf> half = parseSettingsImageReport(report);
    if (!half) return {HidErrorKind::InvalidParameter, "malformed settings-image report"};
    if (half->profileIndex >= kProfileCount || half->half > 1) {
        answer(kReplyRejected, 0);
        return HidError::ok();
    }
    std::copy(half->bytes.begin(), half->bytes.end(),
              mouse_.state_.images[half->profileIndex].begin() +
                  static_cast<std::ptrdiff_t>(half->half * kImageHalfSize));
    answer(kReplyDone, mouse_.times_.imageHalfMs);
    return HidError::ok();
}

HidError VirtualFirmware::set(std::span<const std::uint8_t> report) {
    if (report.empty()) return {HidErrorKind::InvalidParameter, "empty report"};
    if (report[0] == kCommandReportId) {
        if (report.size() != kCommandReportSize) {
            return {HidErrorKind::InvalidParameter, "command report of the wrong length"};
        }
        CommandReport command{};
        std::copy(report.begin(), report.end(), command.begin());
        commands_.push_back(command);
        runCommand(command);
        return HidError::ok();
    }
    if (report[0] == kSettingsImageReportId) return takeImageHalf(report);
    return {HidErrorKind::InvalidParameter, "unknown report id"};
}

HidError VirtualFirmware::get(std::span<std::uint8_t> report) {
    if (report.size() != kCommandReportSize || report[0] != kCommandReportId) {
        return {HidErrorKind::InvalidParameter, "only the 64-byte command report can be read"};
    }
    CommandReport out = reply_;
    if (const auto queued = mouse_.state_.faults.takeQueuedStatus()) {
        out = buildCommandReply(*queued);
    } else if (mouse_.clock_.nowMs() < replyReadyAt_) {
        out = buildCommandReply(kReplyBusy);
    }
    std::copy(out.begin(), out.end(), report.begin());
    return HidError::ok();
}

} // namespace tira::sim
