#include "device/DeviceCommands.h"

#include <algorithm>
#include <ostream>

#include "device/SettingsImageReport.h"
#include "io/ByteOrder.h"
#include "profiles/ProfileImage.h"

namespace tira {

using namespace commands;

namespace {

CommandResult failed(const MouseLink& link) { return {DeviceResult::Failed, link.lastError()}; }

// The steps every command shares: send, wait, poll. The reply is in `reply` when done.
CommandResult exchange(MouseLink& link, std::span<const std::uint8_t> request, std::uint32_t waitMs, PauseWhen when,
                       CommandReport& reply) {
    if (sendPauseRead(link, request, waitMs, reply, kCommandReportId, when) != ExchangeResult::Replied) {
        return failed(link);
    }
    return {};
}

CommandResult simpleCommand(MouseLink& link, std::uint8_t command, std::uint8_t sub, std::uint8_t argument,
                            std::uint32_t waitMs, PauseWhen when) {
    CommandReport reply{};
    return exchange(link, buildCommandReport(command, sub, argument), waitMs, when, reply);
}

} // namespace

std::string CommandResult::reason() const {
    switch (code) {
    case DeviceResult::Done: return {};
    case DeviceResult::MacrosTooLong: return "its macros are too long for the mouse";
    case DeviceResult::Failed: break;
    }
    return error.failed() ? hidErrorText(error) : "failed";
}

std::ostream& operator<<(std::ostream& out, const CommandResult& result) {
    out << "DeviceResult " << static_cast<int>(result.code);
    if (!result.done()) out << ": " << result.reason();
    return out;
}

CommandResult readFirmwareVersion(MouseLink& link, FirmwareVersionRecord& out) {
    CommandReport reply{};
    const CommandResult result = exchange(link, buildCommandReport(kReadFirmwareVersion), kFirmwareVersionWaitMs,
                                          PauseWhen::AfterSuccessfulSend, reply);
    if (!result.done()) return result;
    out.version = get16(reply, kFirmwareVersionOffset);
    std::copy_n(reply.begin() + kFirmwareExtra, kFirmwareExtraSize, out.extra.begin());
    return result;
}

CommandResult readActiveProfile(MouseLink& link, std::uint8_t& index) {
    CommandReport reply{};
    const CommandResult result =
        exchange(link, buildCommandReport(kActiveProfile), kActiveProfileWaitMs, PauseWhen::AfterSuccessfulSend, reply);
    if (!result.done()) return result;
    if (reply[kReplyData] >= kProfileCount) {
        return {DeviceResult::Failed,
                {HidErrorKind::Other,
                 "the mouse reported profile index " + std::to_string(reply[kReplyData]) + "; only 0-4 exist"}};
    }
    index = reply[kReplyData];
    return result;
}

CommandResult activateProfile(MouseLink& link, std::uint8_t index) {
    return simpleCommand(link, kActivateProfile, 0, index, kActivateWaitMs, PauseWhen::AfterSuccessfulSend);
}

CommandResult writeProfileImage(MouseLink& link, const Profile& profile) {
    const std::optional<ProfileImage> image = buildProfileImage(profile);
    if (!image) return {DeviceResult::MacrosTooLong, {}};
    for (int half = 0; half < 2; ++half) {
        CommandReport reply{};
        // The mouse needs the pause even after a failed send.
        const CommandResult result = exchange(link, buildSettingsImageReport(*image, profile.index, half),
                                              kImageHalfWaitMs, PauseWhen::Always, reply);
        if (!result.done()) return result;
    }
    return {};
}

CommandResult startSurfaceAnalysis(MouseLink& link) {
    return simpleCommand(link, kSurface, kSurfaceStart, 0, kSurfaceWaitMs, PauseWhen::Always);
}

CommandResult readSurfaceQuality(MouseLink& link, std::uint8_t& quality) {
    CommandReport reply{};
    const CommandResult result =
        exchange(link, buildCommandReport(kSurface, kSurfaceRead), kSurfaceWaitMs, PauseWhen::Always, reply);
    if (result.done()) quality = reply[kReplyData];
    return result;
}

CommandResult testLiftOffDistance(MouseLink& link, std::uint8_t value) {
    return simpleCommand(link, kLiftOff, kLiftOffTest, value, kLiftOffTestWaitMs, PauseWhen::Always);
}

CommandResult saveLiftOffDistance(MouseLink& link, std::uint8_t value) {
    return simpleCommand(link, kLiftOff, kLiftOffSave, value, kLiftOffSaveWaitMs, PauseWhen::Always);
}

std::uint8_t clampLiftOffForDevice(int value) { return static_cast<std::uint8_t>(std::clamp(value, 6, 31)); }

int surfaceQualityLevel(std::uint8_t reading) {
    if (reading <= 1) return 0;
    if (reading <= 10) return 1;
    if (reading > 50) return 10;
    return (reading - 11) / 5 + 2;
}

} // namespace tira
