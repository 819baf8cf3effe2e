/*
 * Locates the TIRA at start-up and drives the two-phase bootloader programming. FindMouse tries
 * normal mode once, then the bootloader through openBootloader, whose pauses come from the
 * caller's SearchPause so that a search can be stopped between tries. firstPhase sends the restart
 * request, waits for the bootloader, runs echo and info, then hands over to secondPhase, which
 * starts the image, writes each block and completes it. secondPhase is also called alone when the
 * mouse is already in its bootloader. Every failing step goes through fail, which records an
 * UpdateFailure for failure() and returns false.
 */
#include "updater/ProgrammingSequence.h"

#include "updater/BootloaderSession.h"
#include "updater/NormalModeCommands.h"
#include "wire/TiraWire.h"

namespace tira::updater {

namespace {

// Opens the bootloader device up to `tries` times, pausing `pauseMs` after every failed try, the
// last one included; a pause that returns false ends the search at once with false. Example: tries
// 2 and 1500 ms give at most two opens and 3000 ms of waiting.
bool openBootloader(UpdaterHidLink& link, int tries, std::uint32_t pauseMs, const SearchPause& pause) {
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (link.open(wire::kTiraVendorId, wire::kTiraBootloaderProductId)) return true;
        if (!pause(pauseMs)) return false;
    }
    return false;
}

} // namespace

MouseMode FindMouse(UpdaterHidLink& link, const FirmwarePackage& package, UpdaterView& view,
                    const SearchPause& pause) {
    if (package.vendorId != wire::kTiraVendorId || package.productId != wire::kTiraProductId)
        return MouseMode::NotFound;
    if (link.open(wire::kTiraVendorId, wire::kTiraProductId)) return MouseMode::Normal;
    link.release();
    view.showScreen(UpdaterScreen::Searching);
    if (openBootloader(link, kQuickBootloaderTries, kQuickBootloaderPauseMs, pause)) return MouseMode::Bootloader;
    // With a zero pause nothing is slept; the call only asks whether the search is to stop, before
    // the message box and the long search of up to 301 tries.
    if (!pause(0)) return MouseMode::NotFound;
    view.showMessage(kSearchCaption, kSearchMessage);
    if (openBootloader(link, kBootloaderTries, kBootloaderTryPauseMs, pause)) return MouseMode::Bootloader;
    return MouseMode::NotFound;
}

// secondPhase calls it with count from 1 to kMaxBlocks, so the divisor is not zero there. Example:
// 120 blocks, index 59 gives 2 + 5900 / 120 = 2 + 49 = 51; the last index, 119, gives 2 + 99 =
// 101.
int blockProgress(std::size_t index, std::size_t count) {
    return kStartProgress + static_cast<int>(100 * index / count);
}

bool ProgrammingSequence::fail(UpdateStep step, std::optional<std::uint8_t> result, std::size_t block,
                               std::string detail) {
    failure_ = UpdateFailure::at(step, std::move(detail));
    failure_->result = result;
    // The HID error is read from the link at the moment of failure, so it reflects the call that
    // just failed.
    failure_->error = link_.lastError();
    failure_->block = block;
    return false;
}

void ProgrammingSequence::logStatus(std::uint8_t result) {
    if (const char* name = statusLogName(result)) log_.write(name);
}

bool ProgrammingSequence::enterBootloader(const BootloaderRequest& request) {
    std::uint8_t result = EnterBootloader(link_, request);
    if (result == kHcOk) return true;
    // The first send is logged on its own; then up to kEnterBootloaderRetries more sends follow,
    // 2000 ms after each failed one, so at most four requests go out and the last one's result is
    // what fail records.
    log_.write(kLogRequestFailedFirst);
    for (int retry = 0; retry < kEnterBootloaderRetries; ++retry) {
        result = EnterBootloader(link_, request);
        if (result == kHcOk) return true;
        link_.clock().sleepMs(kEnterBootloaderRetryPauseMs);
    }
    log_.write(kLogRequestFailed);
    return fail(UpdateStep::EnterBootloader, result);
}

bool ProgrammingSequence::firstPhase(const FirmwareImage& image, const CommandSet& set,
                                     const BootloaderRequest& request) {
    platform::Clock& clock = link_.clock();
    if (!enterBootloader(request)) return false;
    // The mouse now leaves normal mode and comes back as the bootloader device.
    link_.release();
    // Nothing stops this wait: the firmware has been told to restart into its bootloader.
    const SearchPause wait = [&clock](std::uint32_t ms) {
        clock.sleepMs(ms);
        return true;
    };
    // This wait always returns true, so up to 301 opens 1000 ms apart, about five minutes, are
    // made before the bootloader counts as missing.
    if (!openBootloader(link_, kBootloaderTries, kBootloaderTryPauseMs, wait)) {
        log_.write(kLogBootloaderMissing);
        return fail(UpdateStep::BootloaderMissing, std::nullopt, 0, "it did not enumerate after the restart request");
    }
    clock.sleepMs(kBootloaderSettleMs);

    BootloaderSession session(link_, set);
    std::uint8_t result = session.echo(image.block(0));
    logStatus(result);
    if (result != kHcOk) {
        log_.write(kLogEchoFailed);
        return fail(UpdateStep::Echo, result);
    }
    BootloaderInfo info{};
    result = session.getInfo(info);
    logStatus(result);
    if (result != kHcOk) {
        log_.write(kLogInfoFailed);
        return fail(UpdateStep::Info, result);
    }
    // The ids the bootloader itself reports must be the TIRA bootloader's before anything is
    // started or erased.
    if (infoVendorId(info) != wire::kTiraVendorId || infoProductId(info) != wire::kTiraBootloaderProductId) {
        return fail(UpdateStep::WrongBootloader, std::nullopt, 0,
                    "it names " + wire::usbIdText(infoVendorId(info), infoProductId(info)) + ", not " +
                        wire::usbIdText(wire::kTiraVendorId, wire::kTiraBootloaderProductId));
    }
    clock.sleepMs(kBeforeSecondPhaseMs);
    return secondPhase(image, set);
}

bool ProgrammingSequence::secondPhase(const FirmwareImage& image, const CommandSet& set) {
    platform::Clock& clock = link_.clock();
    // Never start an empty or oversized image: the bootloader would erase the
    // firmware and be left with nothing, or the count would not fit its byte.
    if (image.blockCount == 0 || image.blockCount > kMaxBlocks) {
        return fail(UpdateStep::Start, std::nullopt, 0,
                    "the image has " + std::to_string(image.blockCount) + " blocks, not 1 to " +
                        std::to_string(kMaxBlocks));
    }
    BootloaderSession session(link_, set);
    // The narrowing cast keeps the count exact because it was just checked to lie in 1..120; the
    // sum sent is the one computed from the held bytes, not the header's stored sum.
    std::uint8_t result = session.start(static_cast<std::uint8_t>(image.blockCount), image.computedSum);
    logStatus(result);
    if (result != kHcOk) {
        log_.write(kLogStartFailed);
        return fail(UpdateStep::Start, result);
    }
    view_.setProgress(kStartProgress);
    clock.sleepMs(kAfterStartMs);

    for (std::size_t i = 0; i < image.blockCount; ++i) {
        const Block block = image.block(i);
        const auto number = static_cast<std::uint8_t>(kFirstBlockNumber + i);
        result = session.writeBlock(number, block);
        // Only the first set.verifiedBlocks blocks are read back, and only when their write
        // succeeded; a failed write keeps its own status.
        if (result == kHcOk && i < set.verifiedBlocks) result = session.verifyBlock(number, block);
        // Progress and the pause come before the result check, so a failing block still moves the
        // bar and waits kAfterBlockMs before fail records its index.
        view_.setProgress(blockProgress(i, image.blockCount));
        clock.sleepMs(kAfterBlockMs);
        if (result != kHcOk) {
            logStatus(result);
            log_.write(kLogBlockFailed);
            return fail(UpdateStep::WriteBlock, result, i);
        }
    }

    clock.sleepMs(kBeforeCompleteMs);
    result = session.complete();
    logStatus(result);
    if (result != kHcOk) {
        log_.write(kLogCompleteFailed);
        return fail(UpdateStep::Complete, result);
    }
    return true;
}

} // namespace tira::updater
