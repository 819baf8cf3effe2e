#include "device/DeviceCommands.h"

#include <algorithm>
#include <ostream>

#include "device/LinkTexts.h"
#include "device/SettingsImageReport.h"
#include "io/ByteOrder.h"
#include "profiles/ProfileImage.h"

namespace tira::device {

using namespace commands;

namespace {

CommandResult failed(const MouseLink& link) { return {DeviceResult::Failed, link.lastError()}; }

// The steps every command shares: send, wait, poll. The reply is in `reply` when done.
CommandResult exchange(MouseLink& link, std::span<const std::uint8_t> request, std::uint32_t waitMs,
                       wire::PauseWhen when, wire::CommandReport& reply) {
    if (wire::sendPauseRead(link, request, waitMs, reply, wire::kCommandReportId, when) !=
        wire::ExchangeResult::Replied) {
        return failed(link);
    }
    return {};
}

CommandResult simpleCommand(MouseLink& link, std::uint8_t command, std::uint8_t sub, std::uint8_t argument,
                            std::uint32_t waitMs, wire::PauseWhen when) {
    wire::CommandReport reply{};
    return exchange(link, wire::buildCommandReport(command, sub, argument), waitMs, when, reply);
}

} // namespace

std::string CommandResult::reason() const {
    switch (code) {
    case DeviceResult::Done: return {};
    case DeviceResult::MacrosTooLong: return kMacrosTooLong;
    case DeviceResult::Failed: break;
    }
    return error.failed() ? platform::hidErrorText(error) : "failed";
}

std::ostream& operator<<(std::ostream& out, const CommandResult& result) {
    out << "DeviceResult " << static_cast<int>(result.code);
    if (!result.done()) out << ": " << result.reason();
    return out;
}

CommandResult readFirmwareVersion(MouseLink& link, FirmwareVersionRecord& out) {
    wire::CommandReport reply{};
    const CommandResult result = exchange(link, wire::buildCommandReport(wire::kReadFirmwareVersion),
                                          kFirmwareVersionWaitMs, wire::PauseWhen::AfterSuccessfulSend, reply);
    if (!result.done()) return result;
    out.version = io::get16(reply, wire::kFirmwareVersionOffset);
    std::copy_n(reply.begin() + kFirmwareExtra, kFirmwareExtraSize, out.extra.begin());
    return result;
}

CommandResult readActiveProfile(MouseLink& link, std::uint8_t& index) {
    wire::CommandReport reply{};
    const CommandResult result = exchange(link, wire::buildCommandReport(kActiveProfile), kActiveProfileWaitMs,
                                          wire::PauseWhen::AfterSuccessfulSend, reply);
    if (!result.done()) return result;
    if (reply[wire::kReplyData] >= profiles::kProfileCount) {
        return {DeviceResult::Failed,
                {platform::HidErrorKind::Other,
                 "the mouse reported profile index " + std::to_string(reply[wire::kReplyData]) + "; only 0-4 exist"}};
    }
    index = reply[wire::kReplyData];
    return result;
}

CommandResult activateProfile(MouseLink& link, std::uint8_t index) {
    return simpleCommand(link, kActivateProfile, 0, index, kActivateWaitMs, wire::PauseWhen::AfterSuccessfulSend);
}

CommandResult writeProfileImage(MouseLink& link, const profiles::Profile& profile) {
    const std::optional<profiles::ProfileImage> image = profiles::buildProfileImage(profile);
    if (!image) return {DeviceResult::MacrosTooLong, {}};
    for (int half = 0; half < 2; ++half) {
        wire::CommandReport reply{};
        // The mouse needs the pause even after a failed send.
        const CommandResult result = exchange(link, buildSettingsImageReport(*image, profile.index, half),
                                              kImageHalfWaitMs, wire::PauseWhen::Always, reply);
        if (!result.done()) return result;
    }
    return {};
}

CommandResult startSurfaceAnalysis(MouseLink& link) {
    return simpleCommand(link, kSurface, kSurfaceStart, 0, kSurfaceWaitMs, wire::PauseWhen::Always);
}

CommandResult readSurfaceQuality(MouseLink& link, std::uint8_t& quality) {
    wire::CommandReport reply{};
    const CommandResult result = exchange(link, wire::buildCommandReport(kSurface, kSurfaceRead), kSurfaceWaitMs,
                                          wire::PauseWhen::Always, reply);
    if (result.done()) quality = reply[wire::kReplyData];
    return result;
}

CommandResult testLiftOffDistance(MouseLink& link, std::uint8_t value) {
    return simpleCommand(link, kLiftOff, kLiftOffTest, value, kLiftOffTestWaitMs, wire::PauseWhen::Always);
}

CommandResult saveLiftOffDistance(MouseLink& link, std::uint8_t value) {
    return simpleCommand(link, kLiftOff, kLiftOffSave, value, kLiftOffSaveWaitMs, wire::PauseWhen::Always);
}

std::uint8_t clampLiftOffForDevice(int value) { return static_cast<std::uint8_t>(std::clamp(value, 6, 31)); }

int surfaceQualityLevel(std::uint8_t reading) {
    if (reading <= 1) return 0;
    if (reading <= 10) return 1;
    if (reading > 50) return 10;
    return (reading - 11) / 5 + 2;
}

} // namespace tira::device
