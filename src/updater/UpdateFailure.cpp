/*
 * Builds the two kinds of failure record and turns one into an English line. at() is for a step
 * that failed on what it found, command() for one that failed on a command's status together with
 * the link's HID error. text() starts from the step's phrase and appends the detail, the result
 * and the HID error in that order, each after ": ".
 */
#include "updater/UpdateFailure.h"

#include "updater/BootloaderProtocol.h"

namespace tira::updater {

namespace {

std::string stepText(const UpdateFailure& failure) {
    switch (failure.step) {
    case UpdateStep::ConfigurationProgramRunning: return "starting";
    case UpdateStep::Package: return "reading the package";
    case UpdateStep::FindMouse: return "finding the mouse";
    case UpdateStep::ControllerTooOld: return "checking the controller";
    case UpdateStep::NoImage: return "choosing the image";
    case UpdateStep::ReadVersion: return "reading the mouse's firmware version";
    case UpdateStep::EnterBootloader: return "asking the mouse to restart into its bootloader";
    case UpdateStep::BootloaderMissing: return "waiting for the bootloader";
    case UpdateStep::Echo: return "echo";
    case UpdateStep::Info: return "reading the bootloader's information";
    case UpdateStep::WrongBootloader: return "checking the bootloader";
    case UpdateStep::Start: return "starting the image";
    // The index is the zero-based position in the image as fail recorded it, not the block number
    // sent to the bootloader.
    case UpdateStep::WriteBlock: return "writing block " + std::to_string(failure.block);
    case UpdateStep::Complete: return "completing the image";
    case UpdateStep::Reconnect: return "waiting for the mouse after the update";
    case UpdateStep::Stopped: return "stopped before anything was written to the mouse";
    }
    // Reached only for a value outside the listed steps.
    return "update";
}

} // namespace

UpdateFailure UpdateFailure::at(UpdateStep step, std::string detail) {
    UpdateFailure failure;
    failure.step = step;
    failure.detail = std::move(detail);
    return failure;
}

UpdateFailure UpdateFailure::command(UpdateStep step, std::uint8_t result, const platform::HidError& error) {
    UpdateFailure failure;
    failure.step = step;
    failure.result = result;
    failure.error = error;
    return failure;
}

bool UpdateFailure::mouseMayWaitInBootloader() const {
    // BootloaderMissing and WrongBootloader are left out: only steps after a bootloader answered
    // and was accepted count.
    switch (step) {
    case UpdateStep::Echo:
    case UpdateStep::Info:
    case UpdateStep::Start:
    case UpdateStep::WriteBlock:
    case UpdateStep::Complete: return true;
    default: return false;
    }
}

std::string UpdateFailure::text() const {
    std::string line = stepText(*this);
    if (!detail.empty()) line += ": " + detail;
    if (result) {
        line += ": result " + std::to_string(*result);
        // A read failure has no status name, so it gets a fixed note; any other result is named
        // only when statusLogName knows it, with one trailing space trimmed from the log name.
        if (*result == kReadFailed) {
            line += " (the reply could not be read)";
        } else if (const char* name = statusLogName(*result)) {
            std::string shown = name;
            if (shown.back() == ' ') shown.pop_back();
            line += " (" + shown + ")";
        }
    }
    if (error.failed()) line += ": " + platform::hidErrorText(error);
    return line;
}

} // namespace tira::updater
