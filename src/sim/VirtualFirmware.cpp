/*
 * Emulates the mouse's normal-mode firmware and builds test firmware images. set runs each command
 * report at once against the shared VirtualTira state and keeps one pending reply with its ready
 * time. get returns that reply, a queued fault status, or busy. Settings-image halves go straight
 * into the stored profile images. The image helpers place a version marker at a fixed offset,
 * which the bootloader reads back after a completed update.
 */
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
constexpr std::array<std::uint8_t, device::commands::kFirmwareExtraSize> kBuildTag{'V', 'I', 'R', 'T', 'U', 'A',
                                                                                   'L', '-', 'T', 'I', 'R', 'A'};

} // namespace

std::uint16_t virtualImageVersion(std::span<const std::uint8_t> image) {
    const std::size_t at = kImageVersionMarkerOffset;
    // An image too short for the marker and its 16-bit version, or lacking the marker, has version
    // 0.
    if (image.size() < at + kImageVersionMarker.size() + 2) return 0;
    if (!std::equal(kImageVersionMarker.begin(), kImageVersionMarker.end(),
                    image.begin() + static_cast<std::ptrdiff_t>(at))) {
        return 0;
    }
    return io::get16(image, at + kImageVersionMarker.size());
}

void stampVirtualImageVersion(std::span<std::uint8_t> image, std::uint16_t version) {
    const std::size_t at = kImageVersionMarkerOffset;
    // An image that is too short is left unchanged.
    if (image.size() < at + kImageVersionMarker.size() + 2) return;
    std::copy(kImageVersionMarker.begin(), kImageVersionMarker.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
    io::put16(image, at + kImageVersionMarker.size(), version);
}

std::vector<std::uint8_t> makeVirtualFirmwareImage(std::uint16_t version, std::size_t length, std::uint32_t seed) {
    std::vector<std::uint8_t> image(length);
    // The seed is mixed into the starting state, and each byte is the top byte of a xorshift step.
    // The same seed, length and version therefore give the same image.
    std::uint32_t x = seed * 2654435761u + 0x9E3779B9u;
    for (std::uint8_t& byte : image) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        byte = static_cast<std::uint8_t>(x >> 24);
    }
    // The marker overwrites bytes at its fixed offset, so the image's byte sum also depends on the
    // version.
    stampVirtualImageVersion(image, version);
    return image;
}

// Until a command is answered the reply is all zeros, the report id too.
VirtualFirmware::VirtualFirmware(VirtualTira& mouse) : mouse_(mouse) {}

void VirtualFirmware::reset() { reply_ = wire::buildCommandReply(0); }

void VirtualFirmware::answer(std::uint8_t status, std::uint32_t processingMs) {
    // This rebuilds the whole reply, so callers write data fields after calling it.
    reply_ = wire::buildCommandReply(status);
    replyReadyAt_ = mouse_.clock_.nowMs() + processingMs;
}

void VirtualFirmware::runCommand(const wire::CommandReport& command) {
    using namespace device::commands;
    VirtualTiraState& state = mouse_.state_;
    const ProcessingTimes& times = mouse_.times_;
    const wire::CommandFields fields = wire::parseCommandReport(command);
    switch (fields.command) {
    case wire::kReadFirmwareVersion:
        answer(wire::kReplyDone, times.firmwareVersionMs);
        io::put16(reply_, wire::kFirmwareVersionOffset, state.firmwareVersion);
        std::copy(kBuildTag.begin(), kBuildTag.end(), reply_.begin() + kFirmwareExtra);
        return;
    case updater::kReadControllerTag:
        answer(wire::kReplyDone, times.controllerTagMs);
        std::copy_n(state.controllerTag.begin(), std::min(state.controllerTag.size(), updater::kTagSize),
                    reply_.begin() + updater::kTagOffset);
        return;
    case updater::kEnterBootloader:
        // The request bytes at kBootloaderRequestOffset must match the stored request exactly;
        // anything else is rejected and no restart is scheduled.
        if (!std::equal(state.bootloaderRequest.begin(), state.bootloaderRequest.end(),
                        command.begin() + updater::kBootloaderRequestOffset)) {
            return answer(kReplyRejected, 0);
        }
        answer(wire::kReplyDone, times.enterBootloaderMs);
        mouse_.scheduleRestart(VirtualMode::Bootloader, mouse_.state_.restartTimes.bootloaderArrivalMs);
        return;
    case kActiveProfile:
        answer(wire::kReplyDone, times.activeProfileMs);
        reply_[wire::kReplyData] = state.activeProfile;
        return;
    case kActivateProfile:
        // An out-of-range profile is rejected, and the active profile stays as it was.
        if (fields.argument >= profiles::kProfileCount) return answer(kReplyRejected, 0);
        state.activeProfile = fields.argument;
        return answer(wire::kReplyDone, times.activateMs);
    case kSurface:
        if (fields.subCommand == kSurfaceStart) return answer(wire::kReplyDone, times.surfaceMs);
        if (fields.subCommand == kSurfaceRead) {
            answer(wire::kReplyDone, times.surfaceMs);
            reply_[wire::kReplyData] = state.surfaceQuality;
            return;
        }
        return answer(kReplyRejected, 0);
    case kLiftOff:
        // The distance is checked first, so an out-of-range save is refused as well.
        if (fields.argument > profiles::kMaxLiftOffDistance ||
            (fields.subCommand != kLiftOffTest && fields.subCommand != kLiftOffSave)) {
            return answer(kReplyRejected, 0);
        }
        if (fields.subCommand == kLiftOffTest) {
            state.testedLiftOff = fields.argument;
            return answer(wire::kReplyDone, times.liftOffTestMs);
        }
        // Saving stores the distance and clears the tested value back to 0.
        state.storedLiftOff = fields.argument;
        state.testedLiftOff = 0;
        return answer(wire::kReplyDone, times.liftOffSaveMs);
    // Rejections use processing time 0, so the next poll can read them.
    default: return answer(kReplyRejected, 0);
    }
}

platform::HidError VirtualFirmware::takeImageHalf(std::span<const std::uint8_t> report) {
    const std::optional<device::SettingsImageHalf> half = device::parseSettingsImageReport(report);
    // A malformed report fails at the transport level and leaves the reply untouched. A
    // well-formed report with a bad profile or half is accepted and answered as rejected.
    if (!half) return {platform::HidErrorKind::InvalidParameter, "malformed settings-image report"};
    if (half->profileIndex >= profiles::kProfileCount || half->half > 1) {
        answer(kReplyRejected, 0);
        return platform::HidError::ok();
    }
    // Half 1 lands at offset kImageHalfSize in the profile's image; half 0 lands at the start.
    std::copy(half->bytes.begin(), half->bytes.end(),
              mouse_.state_.images[half->profileIndex].begin() +
                  static_cast<std::ptrdiff_t>(half->half * profiles::kImageHalfSize));
    answer(wire::kReplyDone, mouse_.times_.imageHalfMs);
    return platform::HidError::ok();
}

platform::HidError VirtualFirmware::set(std::span<const std::uint8_t> report) {
    if (report.empty()) return {platform::HidErrorKind::InvalidParameter, "empty report"};
    if (report[0] == wire::kCommandReportId) {
        if (report.size() != wire::kCommandReportSize) {
            return {platform::HidErrorKind::InvalidParameter, "command report of the wrong length"};
        }
        wire::CommandReport command{};
        std::copy(report.begin(), report.end(), command.begin());
        // Every well-formed command report is recorded before it runs, rejected ones included.
        commands_.push_back(command);
        runCommand(command);
        return platform::HidError::ok();
    }
    if (report[0] == device::kSettingsImageReportId) return takeImageHalf(report);
    return {platform::HidErrorKind::InvalidParameter, "unknown report id"};
}

platform::HidError VirtualFirmware::get(std::span<std::uint8_t> report) {
    if (report.size() != wire::kCommandReportSize || report[0] != wire::kCommandReportId) {
        return {platform::HidErrorKind::InvalidParameter, "only the 64-byte command report can be read"};
    }
    wire::CommandReport out = reply_;
    // A queued fault status replaces the reply for this poll only and is used up; reply_ is kept
    // for later polls.
    if (const auto queued = mouse_.state_.faults.takeQueuedStatus()) {
        out = wire::buildCommandReply(*queued);
    } else if (mouse_.clock_.nowMs() < replyReadyAt_) {
        out = wire::buildCommandReply(wire::kReplyBusy);
    }
    std::copy(out.begin(), out.end(), report.begin());
    return platform::HidError::ok();
}

} // namespace tira::sim
