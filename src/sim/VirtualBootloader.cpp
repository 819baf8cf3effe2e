/*
 * Emulates the mouse's bootloader over the shared VirtualTira state. set routes each report by id
 * and size to the tag read, the command handler or the data handler. Each handler leaves its
 * answer in replies_ under the report id to be polled, stamped with its ready time. get hands that
 * answer out, reporting busy until the ready time. Flash contents and faults live in the mouse's
 * state, not here.
 */
#include "sim/VirtualBootloader.h"

#include <algorithm>

#include "io/ByteOrder.h"
#include "sim/VirtualTira.h"
#include "updater/FirmwarePackage.h"

namespace tira::sim {

using namespace updater;

namespace {

// The command set is looked up from the stored tag on every call, so changing the tag changes
// which report ids set and get accept.
const CommandSet& commandSetOf(const VirtualTiraState& state) {
    return commandSetForTag(std::optional<std::string>(state.controllerTag));
}

std::uint16_t storedBlockSum(const VirtualFlash& flash, std::size_t index) {
    Block block{};
    std::copy_n(flash.bytes.begin() + static_cast<std::ptrdiff_t>(index * kBlockSize), kBlockSize, block.begin());
    return blockSum16(block);
}

} // namespace

VirtualBootloader::Reply& VirtualBootloader::reply(std::uint8_t reportId, std::size_t size, std::uint8_t status,
                                                   std::uint32_t processingMs) {
    // Keeps one reply per report id: a new answer on the same id replaces one not yet read. The
    // reply is zero apart from id and status, so callers write their data after this returns.
    Reply& out = replies_[reportId];
    out.bytes.assign(size, 0);
    out.bytes[0] = reportId;
    out.bytes[wire::kStatusByte] = status;
    out.readyAt = mouse_.clock_.nowMs() + processingMs;
    return out;
}

platform::HidError VirtualBootloader::set(std::span<const std::uint8_t> report) {
    const CommandSet& set = commandSetOf(mouse_.state_);
    // The tag read is matched on kCommandSet50's command id before the active set is consulted, so
    // it is answered whichever set is active.
    if (report.size() == wire::kCommandReportSize && report[0] == kCommandSet50.commandReportId &&
        report[wire::kCommandByte] == kReadControllerTag) {
        // Asked before the updater knows the command set, so both sets answer it.
        const ProcessingTimes& times = mouse_.times_;
        if (!mouse_.state_.bootloaderTagReadable) {
            reply(report[0], wire::kCommandReportSize, kHcInvalidData, times.controllerTagMs);
            return platform::HidError::ok();
        }
        Reply& out = reply(report[0], wire::kCommandReportSize, kHcOk, times.controllerTagMs);
        const std::string& tag = mouse_.state_.controllerTag;
        // A tag longer than kTagSize is cut short; a shorter tag leaves the rest of the field
        // zero.
        std::copy_n(tag.begin(), std::min(tag.size(), kTagSize), out.bytes.begin() + kTagOffset);
        return platform::HidError::ok();
    }
    if (report.size() == wire::kCommandReportSize && report[0] == set.commandReportId) {
        command(report);
        return platform::HidError::ok();
    }
    if (report.size() == wire::kDataReportSize && report[0] == set.dataReportId) {
        data(report);
        return platform::HidError::ok();
    }
    // A refused report records no reply, so a later get on its id returns whatever was there
    // before.
    return {platform::HidErrorKind::InvalidParameter, "not a report this bootloader takes"};
}

void VirtualBootloader::command(std::span<const std::uint8_t> report) {
    VirtualTiraState& state = mouse_.state_;
    const ProcessingTimes& times = mouse_.times_;
    const CommandSet& set = commandSetOf(state);
    VirtualFlash& flash = state.flash;
    switch (report[wire::kCommandByte]) {
    case kGetInfo: {
        Reply& out = reply(set.commandReportId, wire::kCommandReportSize, kHcOk, times.infoMs);
        const std::array<std::uint8_t, 4> name{'V', 'B', 'L', set.commandReportId};
        std::copy(name.begin(), name.end(), out.bytes.begin() + kInfoOffset);
        io::put16(out.bytes, kInfoOffset + kInfoVendorOffset, wire::kTiraVendorId);
        io::put16(out.bytes, kInfoOffset + kInfoProductOffset, mouse_.infoProductId_);
        return;
    }
    case kStart: {
        const std::uint8_t count = report[kStartCountByte];
        // A bad count is refused before anything is erased, so the old firmware survives a bad
        // start.
        if (count == 0 || count > kMaxBlocks) {
            reply(set.commandReportId, wire::kCommandReportSize, kHcInvalidData, times.startMs);
            return;
        }
        // Erasing: from here on the mouse has no firmware to return to.
        flash.started = true;
        flash.announcedCount = count;
        flash.announcedSum = io::get32(report, kStartSumOffset);
        // The buffer is sized from the count and filled with 0xFF like erased flash, with every
        // block unwritten. A second start discards blocks already written.
        flash.bytes.assign(count * kBlockSize, 0xFF);
        flash.written.assign(count, 0);
        state.firmwareIntact = false;
        reply(set.commandReportId, wire::kCommandReportSize, kHcOk, times.startMs);
        return;
    }
    case kReadBlock: {
        const std::uint8_t number = report[kBlockNumberByte];
        const std::size_t index = static_cast<std::size_t>(number) - kFirstBlockNumber;
        // Block kFirstBlockNumber + 2 maps to index 2. A number below the first, or an index at or
        // past the announced count, is invalid.
        if (!flash.started || number < kFirstBlockNumber || index >= flash.announcedCount) {
            reply(set.dataReportId, wire::kDataReportSize, kHcInvalidData, times.readBlockMs);
            return;
        }
        std::uint16_t sum = storedBlockSum(flash, index);
        // A pending wrong-sum fault adds 1, wrapping in 16 bits. The fault is used up only by a
        // read that is otherwise valid.
        if (mouse_.state_.faults.takeWrongReadBackSum(number)) sum = static_cast<std::uint16_t>(sum + 1);
        Reply& out = reply(set.dataReportId, wire::kDataReportSize, kHcOk, times.readBlockMs);
        io::put16(out.bytes, kReadBackSumOffset, sum);
        return;
    }
    case kComplete: {
        const std::uint8_t status = completeImage();
        reply(set.commandReportId, wire::kCommandReportSize, status, times.completeMs);
        // Only a successful completion restarts into normal mode, after
        // restartTimes.normalArrivalMs.
        if (status == kHcOk) mouse_.scheduleRestart(VirtualMode::Normal, mouse_.state_.restartTimes.normalArrivalMs);
        return;
    }
    default: reply(set.commandReportId, wire::kCommandReportSize, kHcErrorUnknown, 0); return;
    }
}

void VirtualBootloader::data(std::span<const std::uint8_t> report) {
    const ProcessingTimes& times = mouse_.times_;
    const CommandSet& set = commandSetOf(mouse_.state_);
    switch (report[wire::kCommandByte]) {
    case kEcho: {
        Reply& out = reply(set.dataReportId, wire::kDataReportSize, kHcOk, times.echoMs);
        std::copy_n(report.begin() + wire::kDataOffset, wire::kDataSize, out.bytes.begin() + wire::kDataOffset);
        return;
    }
    case kWriteBlock:
        // A write's result is answered on the command report id, so the updater polls the short
        // report for it.
        reply(set.commandReportId, wire::kCommandReportSize, storeBlock(report), times.writeBlockMs);
        return;
    default: reply(set.commandReportId, wire::kCommandReportSize, kHcErrorUnknown, 0); return;
    }
}

std::uint8_t VirtualBootloader::storeBlock(std::span<const std::uint8_t> report) {
    VirtualFlash& flash = mouse_.state_.flash;
    const std::uint8_t number = report[kBlockNumberByte];
    const std::size_t index = static_cast<std::size_t>(number) - kFirstBlockNumber;
    if (!flash.started || number < kFirstBlockNumber || index >= flash.announcedCount) return kHcInvalidData;
    Block block{};
    std::copy_n(report.begin() + wire::kDataOffset, wire::kDataSize, block.begin());
    // A block whose bytes do not add up to the 16-bit sum sent with it is refused; nothing is
    // stored and it stays unwritten.
    if (blockSum16(block) != io::get16(report, kBlockSumOffset)) return kHcInvalidData;
    const auto at = static_cast<std::ptrdiff_t>(index * kBlockSize);
    std::copy(block.begin(), block.end(), flash.bytes.begin() + at);
    // The corruption comes after the sum check, so the write is answered as done while a later
    // read-back sum differs.
    if (mouse_.state_.faults.takeCorruptWrite(number)) {
        flash.bytes[static_cast<std::size_t>(at)] ^= 0x5A; // lost on the way into flash
    }
    flash.written[index] = 1;
    return kHcOk;
}

std::uint8_t VirtualBootloader::completeImage() {
    VirtualTiraState& state = mouse_.state_;
    VirtualFlash& flash = state.flash;
    if (!flash.started) return kHcInvalidData;
    if (std::find(flash.written.begin(), flash.written.end(), 0) != flash.written.end()) return kHcInvalidData;
    std::uint32_t sum = 0;
    for (std::uint8_t byte : flash.bytes) sum += byte;
    // On any failure the flash stays started, so blocks can be rewritten and complete tried again.
    if (sum != flash.announcedSum) return kHcInvalidData;
    flash.started = false;
    state.firmwareIntact = true;
    state.firmwareVersion = virtualImageVersion(flash.bytes);
    return kHcOk;
}

platform::HidError VirtualBootloader::get(std::span<std::uint8_t> report) {
    const CommandSet& set = commandSetOf(mouse_.state_);
    const std::uint8_t id = report.empty() ? 0 : report[0];
    // Polls on kCommandSet50's command id are accepted under either set, since the tag read
    // answers there.
    const bool shortReport = (id == set.commandReportId || id == kCommandSet50.commandReportId);
    const std::size_t size = shortReport              ? wire::kCommandReportSize
                             : id == set.dataReportId ? wire::kDataReportSize
                                                      : 0;
    if (size == 0 || report.size() != size)
        return {platform::HidErrorKind::InvalidParameter, "not a report this bootloader gives"};
    std::fill(report.begin(), report.end(), 0);
    report[0] = id;
    // A queued fault status wins over any reply and is used up by this poll; the reply stays for
    // later polls.
    if (const auto queued = mouse_.state_.faults.takeQueuedStatus()) {
        report[wire::kStatusByte] = *queued;
        return platform::HidError::ok();
    }
    const auto found = replies_.find(id);
    if (found == replies_.end()) return platform::HidError::ok(); // nothing asked: status 0
    // The reply is not removed when read: once ready, every poll returns it until a new answer
    // replaces it.
    if (mouse_.clock_.nowMs() < found->second.readyAt) {
        report[wire::kStatusByte] = kHcBusy;
        return platform::HidError::ok();
    }
    std::copy(found->second.bytes.begin(), found->second.bytes.end(), report.begin());
    return platform::HidError::ok();
}

} // namespace tira::sim
