/*
 * Builds and reads the fixed-layout command reports and formats ids and versions as messages show
 * them. Each builder starts from a zero-filled array, so only the id and the named bytes carry
 * values.
 */
#include "wire/TiraWire.h"

#include <cstdio>

namespace tira::wire {

CommandReport buildCommandReport(std::uint8_t command, std::uint8_t subCommand, std::uint8_t argument,
                                 std::uint8_t reportId) {
    CommandReport report{};
    report[0] = reportId;
    report[kCommandByte] = command;
    report[kSubCommandByte] = subCommand;
    report[kArgumentByte] = argument;
    return report;
}

CommandFields parseCommandReport(std::span<const std::uint8_t, kCommandReportSize> report) {
    return {report[kCommandByte], report[kSubCommandByte], report[kArgumentByte]};
}

CommandReport buildCommandReply(std::uint8_t status, std::uint8_t reportId) {
    CommandReport reply{};
    reply[0] = reportId;
    reply[kStatusByte] = status;
    return reply;
}

std::string usbIdText(std::uint16_t vendorId, std::uint16_t productId) {
    char text[16];
    // Each id becomes four zero-padded upper-case hex digits, so the nine characters fit the
    // buffer.
    std::snprintf(text, sizeof text, "%04X:%04X", vendorId, productId);
    return text;
}

std::string firmwareVersionText(std::uint16_t hundredths) {
    char text[16];
    // Dividing by 100 turns hundredths into the shown version: 124 becomes 1.24, and 5 becomes
    // 0.05.
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(hundredths) / 100.0);
    return text;
}

} // namespace tira::wire
