/*
 * Runs the updater's whole flow, mostly on one worker thread. startUp loads the package and finds
 * the mouse; in normal mode it compares versions to choose a screen, in bootloader mode it goes
 * straight on to writing the second phase. The window's OK reaches onOk, which starts a
 * first-phase update from the screens that offer one, using the state_ that show records. stop and
 * beginWriting share writingMutex_, so once writing has begun a stop is refused and the update
 * runs to its end; failure_ is guarded by failureMutex_ for readers on other threads.
 */
#include "updater/UpdateFlow.h"

#include <algorithm>

#include "updater/NormalModeCommands.h"
#include "updater/ProgrammingSequence.h"
#include "wire/TiraWire.h"

namespace tira::updater {

std::string secondControllerMinVersionText() { return wire::firmwareVersionText(kSecondControllerMinVersion); }

UpdateFlow::UpdateFlow(UpdateFlowSetup setup) : setup_(std::move(setup)), link_(setup_.hid, setup_.clock) {}

UpdateFlow::~UpdateFlow() {
    // A search still running ends at its next slice; an update runs to its end.
    stop();
    waitForWorker();
}

void UpdateFlow::waitForWorker() {
    if (worker_.joinable()) worker_.join();
}

void UpdateFlow::startUpInBackground() {
    waitForWorker();
    // Any earlier worker is joined first, since assigning to a still joinable std::thread
    // terminates the program.
    worker_ = std::thread([this] { startUp(); });
}

bool UpdateFlow::stop() {
    std::lock_guard guard(writingMutex_);
    // Under the same mutex as beginWriting: a stop either comes first and keeps writing from
    // beginning, or comes later and is refused until runWorker clears updating_.
    if (updating_) return false;
    stopped_ = true;
    return true;
}

bool UpdateFlow::stopped() const { return stopped_; }

bool UpdateFlow::beginWriting() {
    std::lock_guard guard(writingMutex_);
    if (stopped_) return false;
    updating_ = true;
    return true;
}

bool UpdateFlow::searchPause(std::uint32_t milliseconds) {
    // Sleeps in slices of at most kSearchSliceMs and checks stopped_ between them, so a stop cuts
    // a long pause short; zero milliseconds sleeps nothing and only reports whether a stop came.
    for (std::uint32_t left = milliseconds; left > 0 && !stopped_;) {
        const std::uint32_t slice = std::min(left, kSearchSliceMs);
        setup_.clock.sleepMs(slice);
        left -= slice;
    }
    return !stopped_;
}

void UpdateFlow::show(UpdaterScreen screen) {
    switch (screen) {
    case UpdaterScreen::FirmwareNewer: state_ = kStateMouseNewer; break;
    case UpdaterScreen::UpdateFirmware: state_ = kStatePackageNewer; break;
    // A problem resets the state to kStateStart, so OK afterwards closes the window instead of
    // starting an update.
    case UpdaterScreen::EncounteredProblem: state_ = kStateStart; break;
    case UpdaterScreen::UpdateCompleted: state_ = kStateCompleted; break;
    default: break;
    }
    setup_.view.showScreen(screen);
}

std::optional<UpdateFailure> UpdateFlow::failure() const {
    std::lock_guard guard(failureMutex_);
    return failure_;
}

void UpdateFlow::noteFailure(UpdateFailure failure) {
    std::lock_guard guard(failureMutex_);
    failure_ = std::move(failure);
}

void UpdateFlow::noteStopped() {
    setup_.log.write(kLogStopped);
    noteFailure(UpdateFailure::at(UpdateStep::Stopped));
    link_.release();
}

void UpdateFlow::showProblem(UpdateFailure failure) {
    noteFailure(std::move(failure));
    show(UpdaterScreen::EncounteredProblem);
}

void UpdateFlow::startUp() {
    // A stop before the worker ran ends start-up without a screen; otherwise a failure left from
    // an earlier run is cleared first.
    if (stopped_) return;
    {
        std::lock_guard guard(failureMutex_);
        failure_.reset();
    }
    if (setup_.configurationProgramRunning && setup_.configurationProgramRunning()) {
        noteFailure(UpdateFailure::at(UpdateStep::ConfigurationProgramRunning,
                                      "the configuration program is running; it must be closed first"));
        show(UpdaterScreen::PleaseExit);
        return;
    }
    PackageError packageError = PackageError::None;
    std::string packageDetail;
    package_ = loadFirmwarePackage(setup_.programFolder, setup_.log, &packageError, &packageDetail);
    if (!package_) {
        std::string text = packageErrorText(packageError);
        if (!packageDetail.empty()) text += ": " + packageDetail;
        noteFailure(UpdateFailure::at(UpdateStep::Package, std::move(text)));
        show(UpdaterScreen::FirmwareIncorrect);
        return;
    }
    const MouseMode mode =
        FindMouse(link_, *package_, setup_.view, [this](std::uint32_t ms) { return searchPause(ms); });
    if (stopped_) {
        noteStopped();
        return;
    }
    switch (mode) {
    case MouseMode::NotFound: {
        // NotFound also comes from FindMouse for a package meant for another device, so the detail
        // tells the two cases apart.
        const bool forTira = package_->vendorId == wire::kTiraVendorId && package_->productId == wire::kTiraProductId;
        noteFailure(UpdateFailure::at(
            UpdateStep::FindMouse,
            forTira ? "neither in normal mode nor in its bootloader"
                    : "the package is for " + wire::usbIdText(package_->vendorId, package_->productId) +
                          ", not for the TIRA (" + wire::usbIdText(wire::kTiraVendorId, wire::kTiraProductId) + ")"));
        setup_.log.write(kLogNotFoundAtStart);
        show(UpdaterScreen::CanNotFind);
        return;
    }
    case MouseMode::Normal: checkNormalMode(); return;
    case MouseMode::Bootloader: checkBootloaderMode(); return;
    }
}

// Up to `tries` reads, kTagRetryPauseMs after every failed one; nullopt when none returned kHcOk,
// and selectImage then takes the first image.
std::optional<std::string> UpdateFlow::readTag(std::uint8_t reportId, int tries) {
    for (int attempt = 0; attempt < tries; ++attempt) {
        const ControllerTagReply reply = readControllerTag(link_, reportId);
        if (reply.result == kHcOk) return reply.tag;
        setup_.clock.sleepMs(kTagRetryPauseMs);
    }
    return std::nullopt;
}

bool UpdateFlow::chooseImage(const std::optional<std::string>& tag) {
    // tag_, image_ and commandSet_ are set before the checks, so they point into package_ even
    // when the image is then refused.
    tag_ = tag;
    image_ = &selectImage(*package_, tag);
    commandSet_ = &commandSetForTag(tag);
    // Versions are hundredths compared as integers: a package at 3.07 is 307 and is refused
    // against a minimum of 3.08, that is 308.
    if (tag && *tag == package_->second.tag && package_->firmwareVersion < kSecondControllerMinVersion) {
        showProblem(UpdateFailure::at(UpdateStep::ControllerTooOld,
                                      "the mouse's controller " + *tag + " takes no firmware older than " +
                                          secondControllerMinVersionText() + "; the package holds " +
                                          package_->firmwareVersionText));
        return false;
    }
    // A package without an image for this controller (a short-header package has
    // none for the second): refuse before the bootloader erases anything.
    if (image_->blockCount == 0) {
        setup_.log.write(kLogEmptyImage);
        showProblem(UpdateFailure::at(UpdateStep::NoImage,
                                      "the mouse's controller is " + (tag ? *tag : std::string("unknown"))));
        return false;
    }
    return true;
}

void UpdateFlow::checkNormalMode() {
    if (!chooseImage(readTag(wire::kCommandReportId, kNormalTagTries))) return;
    std::uint16_t mouseVersion = 0;
    if (const std::uint8_t result = readFirmwareVersion(link_, mouseVersion); result != kHcOk) {
        showProblem(UpdateFailure::command(UpdateStep::ReadVersion, result, link_.lastError()));
        return;
    }
    const std::uint16_t packageVersion = package_->firmwareVersion;
    setup_.view.setMouseVersionText(wire::firmwareVersionText(mouseVersion));
    setup_.view.setPackageVersionText(package_->firmwareVersionText);
    // Equal versions offer nothing; an older package still leads to an offer screen
    // (FirmwareNewer), which onOk will start like an upgrade.
    if (packageVersion == mouseVersion) {
        show(UpdaterScreen::FirmwareUpToDate);
    } else if (packageVersion < mouseVersion) {
        show(UpdaterScreen::FirmwareNewer);
    } else {
        show(UpdaterScreen::UpdateFirmware);
    }
}

void UpdateFlow::checkBootloaderMode() {
    // An earlier update was cut short; the bootloader is waiting for an image.
    setup_.log.write(kLogFoundInBootloader);
    // A tag that is neither unreadable nor the second image's takes the first
    // image, as it would in normal mode.
    if (!chooseImage(readTag(kCommandSet50.commandReportId, kBootloaderTagTries))) return;
    // Declining recovery returns with nothing written and the link still open on the bootloader.
    if (setup_.confirmRecovery && !setup_.confirmRecovery()) return;
    setup_.clock.sleepMs(kSecondPhaseStartMs);
    // Called on the worker itself, so startWorker runs the second phase inline rather than
    // starting another thread.
    startWorker(false);
}

FlowAction UpdateFlow::onOk() {
    if (updating_) return FlowAction::None;
    const int state = state_;
    if ((state == kStateMouseNewer || state == kStatePackageNewer) && image_ != nullptr) {
        startWorker(true);
        return FlowAction::None;
    }
    return closeUnlessUpdating();
}

FlowAction UpdateFlow::closeUnlessUpdating() {
    // A search still running ends here; an update runs on.
    if (!stop()) return FlowAction::None;
    waitForWorker();
    link_.release();
    return FlowAction::CloseWindow;
}

void UpdateFlow::startWorker(bool fromFirstPhase) {
    // From the worker, joining would wait on the calling thread, which std::thread refuses; the
    // write then runs inline instead.
    const bool onWorker = worker_.joinable() && worker_.get_id() == std::this_thread::get_id();
    if (!onWorker) waitForWorker();
    {
        std::lock_guard guard(failureMutex_);
        failure_.reset();
    }
    if (!beginWriting()) {
        noteStopped();
        return;
    }
    show(UpdaterScreen::FirmwareUpdate);
    if (onWorker) {
        // The start-up check found the mouse in its bootloader on the worker: it writes on.
        runWorker(fromFirstPhase);
        return;
    }
    worker_ = std::thread([this, fromFirstPhase] { runWorker(fromFirstPhase); });
}

void UpdateFlow::runWorker(bool fromFirstPhase) {
    runUpdate(fromFirstPhase);
    // Cleared only after the sequence and the reconnect check have finished, so a stop or close
    // during that time is refused.
    updating_ = false;
    if (setup_.updateEnded) setup_.updateEnded();
}

void UpdateFlow::runUpdate(bool fromFirstPhase) {
    ProgrammingSequence sequence(link_, setup_.log, setup_.view);
    const bool written = fromFirstPhase ? sequence.firstPhase(*image_, *commandSet_, setup_.settings.bootloaderRequest)
                                        : sequence.secondPhase(*image_, *commandSet_);
    if (!written) {
        // Also when the bootloader refused the image as a whole at complete.
        showProblem(sequence.failure().value_or(UpdateFailure::at(UpdateStep::Complete)));
        return;
    }
    show(UpdaterScreen::UpdateCompleted);
    // The completed screen stays up kCompletedScreenMs before the reconnect check replaces it.
    setup_.clock.sleepMs(kCompletedScreenMs);
    confirmUpdate();
    link_.release();
}

void UpdateFlow::confirmUpdate() {
    // Until the mouse answers, no version is known.
    setup_.view.setMouseVersionText(wire::kUnknownVersionText);
    show(UpdaterScreen::SuccessfullyUpdate);
    bool found = false;
    // No pause follows the first failed open; each later failed open, the last included, waits
    // kReconnectPauseMs. Example: three tries give at most three opens and two pauses.
    for (int attempt = 0; attempt < kReconnectTries && !found; ++attempt) {
        found = link_.open(wire::kTiraVendorId, wire::kTiraProductId);
        if (!found && attempt > 0) setup_.clock.sleepMs(kReconnectPauseMs);
    }
    if (!found) {
        UpdateFailure failure = UpdateFailure::at(UpdateStep::Reconnect, "it did not come back in normal mode");
        failure.error = link_.lastError();
        showProblem(std::move(failure));
        return;
    }
    std::uint16_t version = 0;
    // A failed version read here is not reported as a failure: the mouse came back, and only its
    // version text stays unknown.
    const bool read = readFirmwareVersion(link_, version) == kHcOk;
    setup_.view.setMouseVersionText(read ? wire::firmwareVersionText(version) : wire::kUnknownVersionText);
}

} // namespace tira::updater
