#include "updater/NormalModeCommands.h"

#include <algorithm>

namespace tira::updater {

namespace {

// Sends a short command, pauses, and reads the reply on the same report into
// `report`. Returns the status, `localFailure` when the send failed, 0 when the
// read did; `replied` tells whether `report` holds a reply.
std::uint8_t exchange(UpdaterHidLink& link, ShortReport& report, std::uint32_t pauseMs, std::uint8_t localFailure,
                      bool& replied) {
    replied = false;
    const std::uint8_t id = report[0];
    if (!link.sendFeatureReport(report)) return localFailure;
    link.clock().sleepMs(pauseMs);
    report.fill(0);
    report[0] = id;
    if (!link.readFeatureReport(report)) return kReadFailed;
    replied = true;
    return report[kStatusByte];
}

} // namespace

ControllerTagReply ReadControllerTag(UpdaterHidLink& link, std::uint8_t reportId) {
    ShortReport report = ShortCommand(reportId, kReadControllerTag);
    ControllerTagReply reply;
    bool replied = false;
    reply.result = exchange(link, report, kControllerTagPauseMs, kLocalFailure50, replied);
    if (replied) reply.tag = TagText(&report[kTagOffset]);
    return reply;
}

std::uint8_t ReadFirmwareVersion(UpdaterHidLink& link, std::uint16_t& version) {
    ShortReport report = ShortCommand(kNormalReportId, kReadFirmwareVersion);
    bool replied = false;
    const std::uint8_t result = exchange(link, report, kFirmwareVersionPauseMs, kHcInvalidData, replied);
    if (replied) version = static_cast<std::uint16_t>(report[kVersionOffset] | report[kVersionOffset + 1] << 8);
    return result;
}

std::uint8_t EnterBootloader(UpdaterHidLink& link, const BootloaderRequest& request) {
    ShortReport report = ShortCommand(kNormalReportId, kEnterBootloader);
    std::copy(request.begin(), request.end(), report.begin() + kBootloaderRequestOffset);
    bool replied = false;
    return exchange(link, report, kEnterBootloaderPauseMs, kHcInvalidData, replied);
}

} // namespace tira::updater
