#include "updater/BootloaderSession.h"

#include <algorithm>

#include "io/ByteOrder.h"

namespace tira::updater {

namespace {

DataReport dataCommand(std::uint8_t reportId, std::uint8_t code, const Block& block) {
    DataReport report{};
    report[0] = reportId;
    report[kCommandByte] = code;
    std::copy(block.begin(), block.end(), report.begin() + kDataOffset);
    return report;
}

} // namespace

std::uint16_t infoVendorId(const BootloaderInfo& info) { return get16(info, kInfoVendorOffset); }
std::uint16_t infoProductId(const BootloaderInfo& info) { return get16(info, kInfoProductOffset); }

std::uint8_t BootloaderSession::exchange(std::span<const std::uint8_t> request, std::uint32_t pauseMs,
                                         std::span<std::uint8_t> reply, std::uint8_t replyId, bool& replied) {
    const ExchangeResult result = sendPauseRead(link_, request, pauseMs, reply, replyId);
    replied = result == ExchangeResult::Replied;
    return commandStatus(result, reply, set_.localFailure);
}

std::uint8_t BootloaderSession::echo(const Block& firstBlock) {
    DataReport report = dataCommand(set_.dataReportId, kEcho, firstBlock);
    report[kEchoFlagByte] = 0x01;
    DataReport reply{};
    bool replied = false;
    const std::uint8_t result = exchange(report, kEchoPauseMs, reply, set_.dataReportId, replied);
    if (replied && !std::equal(firstBlock.begin(), firstBlock.end(), reply.begin() + kDataOffset)) {
        return set_.localFailure;
    }
    return result;
}

std::uint8_t BootloaderSession::getInfo(BootloaderInfo& info) {
    CommandReport reply{};
    bool replied = false;
    const std::uint8_t result = exchange(buildCommandReport(kGetInfo, 0, 0, set_.commandReportId), kGetInfoPauseMs,
                                         reply, set_.commandReportId, replied);
    if (replied) std::copy_n(reply.begin() + kInfoOffset, kInfoSize, info.begin());
    return result;
}

std::uint8_t BootloaderSession::start(std::uint8_t blockCount, std::uint32_t imageSum) {
    CommandReport report = buildCommandReport(kStart, 0, 0, set_.commandReportId);
    report[kStartCountByte] = blockCount;
    put32(report, kStartSumOffset, imageSum);
    CommandReport reply{};
    bool replied = false;
    return exchange(report, set_.startPauseMs, reply, set_.commandReportId, replied);
}

std::uint8_t BootloaderSession::writeBlock(std::uint8_t number, const Block& block) {
    DataReport report = dataCommand(set_.dataReportId, kWriteBlock, block);
    report[kBlockNumberByte] = number;
    put16(report, kBlockSumOffset, blockSum16(block));
    // The bootloader answers a block on its command report.
    CommandReport reply{};
    bool replied = false;
    return exchange(report, kWriteBlockPauseMs, reply, set_.commandReportId, replied);
}

std::uint8_t BootloaderSession::readBlockSum(std::uint8_t number, std::uint16_t& sum) {
    CommandReport report = buildCommandReport(kReadBlock, 0, 0, set_.commandReportId);
    report[kBlockNumberByte] = number;
    // The sum comes back on the data report.
    DataReport reply{};
    bool replied = false;
    const std::uint8_t result = exchange(report, kReadBlockPauseMs, reply, set_.dataReportId, replied);
    if (replied && result == kHcOk) sum = get16(reply, kReadBackSumOffset);
    return result;
}

std::uint8_t BootloaderSession::complete() {
    CommandReport reply{};
    bool replied = false;
    return exchange(buildCommandReport(kComplete, 0, 0, set_.commandReportId), kCompletePauseMs, reply,
                    set_.commandReportId, replied);
}

std::uint8_t BootloaderSession::verifyBlock(std::uint8_t number, const Block& block) {
    const std::uint16_t expected = blockSum16(block);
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
