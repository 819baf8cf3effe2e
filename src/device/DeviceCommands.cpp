#include "device/DeviceCommands.h"

#include <algorithm>
#include <cstdio>

#include "profiles/ProfileImage.h"

namespace tira {

using namespace commands;

namespace {

enum class WaitWhen { AfterSuccessfulSend, Always };

// The steps every command shares: send, wait, poll. The reply is in `reply` on Done.
DeviceResult exchange(MouseLink& link, const CommandReport& request, std::uint32_t waitMs, WaitWhen when,
                      CommandReport& reply) {
    const bool sent = link.SendFeatureReport(request);
    if (sent || when == WaitWhen::Always) link.clock().sleepMs(waitMs);
    if (!sent) return DeviceResult::Failed;
    reply = CommandReport{};
    reply[0] = kCommandReportId;
    return link.ReceiveReply(reply) ? DeviceResult::Done : DeviceResult::Failed;
}

DeviceResult simpleCommand(MouseLink& link, std::uint8_t command, std::uint8_t sub, std::uint8_t argument,
                           std::uint32_t waitMs, WaitWhen when) {
    CommandReport reply{};
    return exchange(link, BuildCommandReport(command, sub, argument), waitMs, when, reply);
}

} // namespace

CommandReport BuildCommandReport(std::uint8_t command, std::uint8_t subCommand, std::uint8_t argument) {
    CommandReport report{};
    report[0] = kCommandReportId;
    report[kCommandByte] = command;
    report[kSubCommandByte] = subCommand;
    report[kArgumentByte] = argument;
    return report;
}

DeviceResult ReadFirmwareVersion(MouseLink& link, FirmwareVersionRecord& out) {
    CommandReport reply{};
    const DeviceResult result = exchange(link, BuildCommandReport(kFirmwareVersion, 0, 0), kFirmwareVersionWaitMs,
                                         WaitWhen::AfterSuccessfulSend, reply);
    if (result != DeviceResult::Done) return result;
    out.version = static_cast<std::uint16_t>(reply[kReplyData] | (reply[kReplyData + 1] << 8));
    std::copy_n(reply.begin() + kFirmwareExtra, kFirmwareExtraSize, out.extra.begin());
    return result;
}

DeviceResult ReadActiveProfile(MouseLink& link, std::uint8_t& index) {
    CommandReport reply{};
    const DeviceResult result = exchange(link, BuildCommandReport(kActiveProfile, 0, 0), kActiveProfileWaitMs,
                                         WaitWhen::AfterSuccessfulSend, reply);
    if (result != DeviceResult::Done) return result;
    if (reply[kReplyData] >= kProfileCount) return DeviceResult::Failed;
    index = reply[kReplyData];
    return result;
}

DeviceResult ActivateProfile(MouseLink& link, std::uint8_t index) {
    return simpleCommand(link, kActivateProfile, 0, index, kActivateWaitMs, WaitWhen::AfterSuccessfulSend);
}

DeviceResult WriteProfileImage(MouseLink& link, const Profile& profile) {
    const std::optional<ProfileImage> image = BuildProfileImage(profile);
    if (!image) return DeviceResult::MacrosTooLong;
    for (int half = 0; half < 2; ++half) {
        const SettingsImageReport report = BuildSettingsImageReport(*image, profile.index, half);
        const bool sent = link.SendFeatureReport(report);
        link.clock().sleepMs(kImageHalfWaitMs); // the mouse needs it even after a failed send
        if (!sent) return DeviceResult::Failed;
        CommandReport reply{};
        reply[0] = kCommandReportId;
        if (!link.ReceiveReply(reply)) return DeviceResult::Failed;
    }
    return DeviceResult::Done;
}

DeviceResult StartSurfaceAnalysis(MouseLink& link) {
    return simpleCommand(link, kSurface, kSurfaceStart, 0, kSurfaceWaitMs, WaitWhen::Always);
}

DeviceResult ReadSurfaceQuality(MouseLink& link, std::uint8_t& quality) {
    CommandReport reply{};
    const DeviceResult result =
        exchange(link, BuildCommandReport(kSurface, kSurfaceRead, 0), kSurfaceWaitMs, WaitWhen::Always, reply);
    if (result == DeviceResult::Done) quality = reply[kReplyData];
    return result;
}

DeviceResult TestLiftOffDistance(MouseLink& link, std::uint8_t value) {
    return simpleCommand(link, kLiftOff, kLiftOffTest, value, kLiftOffTestWaitMs, WaitWhen::Always);
}

DeviceResult SaveLiftOffDistance(MouseLink& link, std::uint8_t value) {
    return simpleCommand(link, kLiftOff, kLiftOffSave, value, kLiftOffSaveWaitMs, WaitWhen::Always);
}

std::uint8_t ClampLiftOffForDevice(int value) { return static_cast<std::uint8_t>(std::clamp(value, 6, 31)); }

int SurfaceQualityLevel(std::uint8_t reading) {
    if (reading <= 1) return 0;
    if (reading <= 10) return 1;
    if (reading > 50) return 10;
    return (reading - 11) / 5 + 2;
}

std::string FirmwareVersionText(std::uint16_t hundredths) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(hundredths) / 100.0);
    return text;
}

} // namespace tira
