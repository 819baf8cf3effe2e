#include "updater/BootloaderSession.h"

#include <algorithm>

namespace tira::updater {

namespace {

DataReport dataCommand(std::uint8_t reportId, std::uint8_t code, const Block& block) {
    DataReport report{};
    report[0] = reportId;
    report[kCommandByte] = code;
    std::copy(block.begin(), block.end(), report.begin() + kDataOffset);
    return report;
}

template <typename Report>
void clearFor(Report& report, std::uint8_t reportId) {
    report.fill(0);
    report[0] = reportId;
}

std::uint16_t u16(const std::uint8_t* bytes) { return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8); }

} // namespace

std::uint16_t InfoVendorId(const BootloaderInfo& info) { return u16(&info[kInfoVendorOffset]); }
std::uint16_t InfoProductId(const BootloaderInfo& info) { return u16(&info[kInfoProductOffset]); }

std::uint8_t BootloaderSession::sendShort(ShortReport& report, std::uint32_t pauseMs, bool& replied) {
    replied = false;
    if (!link_.sendFeatureReport(report)) return set_.localFailure;
    link_.clock().sleepMs(pauseMs);
    clearFor(report, set_.commandReportId);
    if (!link_.readFeatureReport(report)) return kReadFailed;
    replied = true;
    return report[kStatusByte];
}

std::uint8_t BootloaderSession::echo(const Block& firstBlock) {
    DataReport report = dataCommand(set_.dataReportId, kEcho, firstBlock);
    report[kEchoFlagByte] = 0x01;
    if (!link_.sendFeatureReport(report)) return set_.localFailure;
    link_.clock().sleepMs(kEchoPauseMs);
    clearFor(report, set_.dataReportId);
    if (!link_.readFeatureReport(report)) return kReadFailed;
    if (!std::equal(firstBlock.begin(), firstBlock.end(), report.begin() + kDataOffset)) return set_.localFailure;
    return report[kStatusByte];
}

std::uint8_t BootloaderSession::getInfo(BootloaderInfo& info) {
    ShortReport report = ShortCommand(set_.commandReportId, kGetInfo);
    bool replied = false;
    const std::uint8_t result = sendShort(report, kGetInfoPauseMs, replied);
    if (replied) std::copy_n(report.begin() + kInfoOffset, kInfoSize, info.begin());
    return result;
}

std::uint8_t BootloaderSession::start(std::uint8_t blockCount, std::uint32_t imageSum) {
    ShortReport report = ShortCommand(set_.commandReportId, kStart);
    report[kStartCountByte] = blockCount;
    for (std::size_t i = 0; i < 4; ++i) report[kStartSumOffset + i] = static_cast<std::uint8_t>(imageSum >> (8 * i));
    bool replied = false;
    return sendShort(report, set_.startPauseMs, replied);
}

std::uint8_t BootloaderSession::writeBlock(std::uint8_t number, const Block& block) {
    DataReport report = dataCommand(set_.dataReportId, kWriteBlock, block);
    const std::uint16_t sum = BlockSum16(block);
    report[kBlockNumberByte] = number;
    report[kBlockSumOffset] = static_cast<std::uint8_t>(sum & 0xFF);
    report[kBlockSumOffset + 1] = static_cast<std::uint8_t>(sum >> 8);
    if (!link_.sendFeatureReport(report)) return set_.localFailure;
    link_.clock().sleepMs(kWriteBlockPauseMs);
    ShortReport reply{};
    reply[0] = set_.commandReportId;
    if (!link_.readFeatureReport(reply)) return kReadFailed;
    return reply[kStatusByte];
}

std::uint8_t BootloaderSession::readBlockSum(std::uint8_t number, std::uint16_t& sum) {
    ShortReport report = ShortCommand(set_.commandReportId, kReadBlock);
    report[kBlockNumberByte] = number;
    if (!link_.sendFeatureReport(report)) return set_.localFailure;
    link_.clock().sleepMs(kReadBlockPauseMs);
    DataReport reply{};
    reply[0] = set_.dataReportId;
    if (!link_.readFeatureReport(reply)) return kReadFailed;
    if (reply[kStatusByte] == kHcOk) sum = u16(&reply[kReadBackSumOffset]);
    return reply[kStatusByte];
}

std::uint8_t BootloaderSession::complete() {
    ShortReport report = ShortCommand(set_.commandReportId, kComplete);
    bool replied = false;
    return sendShort(report, kCompletePauseMs, replied);
}

std::uint8_t BootloaderSession::verifyBlock(std::uint8_t number, const Block& block) {
    const std::uint16_t expected = BlockSum16(block);
    auto readBackMatches = [&](bool& readFailed) {
        std::uint16_t stored = 0;
        readFailed = readBlockSum(number, stored) != kHcOk;
        if (readFailed) return false;
        link_.clock().sleepMs(kVerifyPauseMs);
        return stored == expected;
    };
    bool readFailed = false;
    if (readBackMatches(readFailed)) return kHcOk;
    if (readFailed) return kReadFailed;
    for (int rewrite = 0; rewrite < kMaxRewrites; ++rewrite) {
        if (writeBlock(number, block) != kHcOk) continue;
        if (readBackMatches(readFailed)) return kHcOk;
        if (readFailed) return kReadFailed;
    }
    return set_.localFailure;
}

} // namespace tira::updater
