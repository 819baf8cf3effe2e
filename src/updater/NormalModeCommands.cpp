#include "updater/NormalModeCommands.h"

#include <algorithm>

#include "io/ByteOrder.h"

namespace tira::updater {

namespace {

// Sends a short command, pauses, and reads the reply on the same report into
// `reply`. Returns the status, `localFailure` when the send failed, 0 when the
// read did; `replied` tells whether `reply` holds a reply.
std::uint8_t exchange(UpdaterHidLink& link, const wire::CommandReport& request, std::uint32_t pauseMs,
                      std::uint8_t localFailure, wire::CommandReport& reply, bool& replied) {
    const wire::ExchangeResult result = wire::sendPauseRead(link, request, pauseMs, reply, request[0]);
    replied = result == wire::ExchangeResult::Replied;
    return commandStatus(result, reply, localFailure);
}

} // namespace

ControllerTagReply readControllerTag(UpdaterHidLink& link, std::uint8_t reportId) {
    wire::CommandReport reply{};
    ControllerTagReply tag;
    bool replied = false;
    tag.result = exchange(link, wire::buildCommandReport(kReadControllerTag, 0, 0, reportId), kControllerTagPauseMs,
                          kLocalFailure50, reply, replied);
    if (replied) tag.tag = tagText(&reply[kTagOffset]);
    return tag;
}

std::uint8_t readFirmwareVersion(UpdaterHidLink& link, std::uint16_t& version) {
    wire::CommandReport reply{};
    bool replied = false;
    const std::uint8_t result = exchange(link, wire::buildCommandReport(wire::kReadFirmwareVersion),
                                         kFirmwareVersionPauseMs, kHcInvalidData, reply, replied);
    if (replied) version = io::get16(reply, wire::kFirmwareVersionOffset);
    return result;
}

std::uint8_t EnterBootloader(UpdaterHidLink& link, const BootloaderRequest& request) {
    wire::CommandReport report = wire::buildCommandReport(kEnterBootloader);
    std::copy(request.begin(), request.end(), report.begin() + kBootloaderRequestOffset);
    wire::CommandReport reply{};
    bool replied = false;
    return exchange(link, report, kEnterBootloaderPauseMs, kHcInvalidData, reply, replied);
}

} // namespace tira::updater
