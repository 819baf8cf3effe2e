/*
 * Wraps each bootloader command in one request report, a pause and one reply read over the shared
 * link, using the report ids, start pause and local failure code of the session's command set.
 * Every command passes through exchange, which reduces the outcome to a status byte with
 * commandStatus and reports whether a reply was read, so reply contents are looked at only after a
 * real read. Block writes go out on the data report and are answered on the command report;
 * reading a block's sum goes the other way. verifyBlock combines readBlockSum and writeBlock into
 * a loop that reads a block back and writes it again when needed.
 */
#include "updater/BootloaderSession.h"

#include <algorithm>

#include "io/ByteOrder.h"

namespace tira::updater {

namespace {

// The report id goes in byte 0, the command code at kCommandByte and the block from kDataOffset
// on; every other byte stays zero for the caller to fill.
wire::DataReport dataCommand(std::uint8_t reportId, std::uint8_t code, const Block& block) {
    wire::DataReport report{};
    report[0] = reportId;
    report[wire::kCommandByte] = code;
    std::copy(block.begin(), block.end(), report.begin() + wire::kDataOffset);
    return report;
}

} // namespace

std::uint16_t infoVendorId(const BootloaderInfo& info) { return io::get16(info, kInfoVendorOffset); }
std::uint16_t infoProductId(const BootloaderInfo& info) { return io::get16(info, kInfoProductOffset); }

std::uint8_t BootloaderSession::exchange(std::span<const std::uint8_t> request, std::uint32_t pauseMs,
                                         std::span<std::uint8_t> reply, std::uint8_t replyId, bool& replied) {
    const wire::ExchangeResult result = wire::sendPauseRead(link_, request, pauseMs, reply, replyId);
    // Callers need this flag because a status byte alone cannot tell a real reply apart from a
    // send or read failure.
    replied = result == wire::ExchangeResult::Replied;
    return commandStatus(result, reply, set_.localFailure);
}

std::uint8_t BootloaderSession::echo(const Block& firstBlock) {
    wire::DataReport report = dataCommand(set_.dataReportId, kEcho, firstBlock);
    report[kEchoFlagByte] = 0x01;
    wire::DataReport reply{};
    bool replied = false;
    const std::uint8_t result = exchange(report, kEchoPauseMs, reply, set_.dataReportId, replied);
    // A reply whose data differs from the block sent is the set's local failure, even when its
    // status byte is kHcOk.
    if (replied && !std::equal(firstBlock.begin(), firstBlock.end(), reply.begin() + wire::kDataOffset)) {
        return set_.localFailure;
    }
    return result;
}

std::uint8_t BootloaderSession::getInfo(BootloaderInfo& info) {
    wire::CommandReport reply{};
    bool replied = false;
    const std::uint8_t result = exchange(wire::buildCommandReport(kGetInfo, 0, 0, set_.commandReportId),
                                         kGetInfoPauseMs, reply, set_.commandReportId, replied);
    // The information block is copied whenever a reply was read, whatever its status byte says.
    if (replied) std::copy_n(reply.begin() + kInfoOffset, kInfoSize, info.begin());
    return result;
}

std::uint8_t BootloaderSession::start(std::uint8_t blockCount, std::uint32_t imageSum) {
    wire::CommandReport report = wire::buildCommandReport(kStart, 0, 0, set_.commandReportId);
    report[kStartCountByte] = blockCount;
    io::put32(report, kStartSumOffset, imageSum);
    wire::CommandReport reply{};
    bool replied = false;
    return exchange(report, set_.startPauseMs, reply, set_.commandReportId, replied);
}

std::uint8_t BootloaderSession::writeBlock(std::uint8_t number, const Block& block) {
    wire::DataReport report = dataCommand(set_.dataReportId, kWriteBlock, block);
    report[kBlockNumberByte] = number;
    // The sum is stored low byte first: a sum of 0x1234 puts 0x34 in byte 3 and 0x12 in byte 4.
    io::put16(report, kBlockSumOffset, blockSum16(block));
    // The bootloader answers a block on its command report.
    wire::CommandReport reply{};
    bool replied = false;
    return exchange(report, kWriteBlockPauseMs, reply, set_.commandReportId, replied);
}

std::uint8_t BootloaderSession::readBlockSum(std::uint8_t number, std::uint16_t& sum) {
    wire::CommandReport report = wire::buildCommandReport(kReadBlock, 0, 0, set_.commandReportId);
    report[kBlockNumberByte] = number;
    // The sum comes back on the data report.
    wire::DataReport reply{};
    bool replied = false;
    const std::uint8_t result = exchange(report, kReadBlockPauseMs, reply, set_.dataReportId, replied);
    // `sum` is left untouched unless a reply was read and its status is kHcOk.
    if (replied && result == kHcOk) sum = io::get16(reply, kReadBackSumOffset);
    return result;
}

std::uint8_t BootloaderSession::complete() {
    wire::CommandReport reply{};
    bool replied = false;
    return exchange(wire::buildCommandReport(kComplete, 0, 0, set_.commandReportId), kCompletePauseMs, reply,
                    set_.commandReportId, replied);
}

std::uint8_t BootloaderSession::verifyBlock(std::uint8_t number, const Block& block) {
    const std::uint16_t expected = blockSum16(block);
    auto readBackMatches = [&](bool& readFailed) {
        std::uint16_t stored = 0;
        readFailed = readBlockSum(number, stored) != kHcOk;
        if (readFailed) return false;
        // The pause comes only after a successful read-back and before the comparison is returned.
        link_.clock().sleepMs(kVerifyPauseMs);
        return stored == expected;
    };
    bool readFailed = false;
    if (readBackMatches(readFailed)) return kHcOk;
    if (readFailed) return kReadFailed;
    // Each pass writes the block again. A rewrite whose status is not kHcOk is not read back but
    // still uses up one of the kMaxRewrites passes, so five failing writes end in the local
    // failure.
    for (int rewrite = 0; rewrite < kMaxRewrites; ++rewrite) {
        if (writeBlock(number, block) != kHcOk) continue;
        if (readBackMatches(readFailed)) return kHcOk;
        if (readFailed) return kReadFailed;
    }
    // Reached when every rewrite either failed or was read back with a sum that still differed.
    return set_.localFailure;
}

} // namespace tira::updater
