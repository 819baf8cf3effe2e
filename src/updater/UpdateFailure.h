#pragma once
// Why an update ended without the new firmware: the step it stopped at and what
// that step saw. The screens say only "encountered problem" and the like; a view
// that wants to say more, or tiractl, shows this.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/HidTransport.h"
#include "updater/UpdaterView.h" // QT_TRANSLATE_NOOP

namespace tira::updater {

enum class UpdateStep {
    ConfigurationProgramRunning, // the configuration program holds the mouse
    Package,                     // config.ini or the firmware file was refused
    FindMouse,                   // no TIRA, in normal mode or in its bootloader
    ControllerTooOld,            // the second controller takes no firmware older than 3.08
    NoImage,                     // the package has no image for the mouse's controller
    ReadVersion,                 // reading the mouse's firmware version
    EnterBootloader,             // asking the firmware to restart into its bootloader
    BootloaderMissing,           // the bootloader did not come up after the request
    Echo,                        // the bootloader echoes the image's first block
    Info,                        // the bootloader's information block
    WrongBootloader,             // the bootloader is not the TIRA's
    Start,                       // announcing the image
    WriteBlock,                  // writing or verifying one block
    Complete,                    // the bootloader checks the whole image
    Reconnect,                   // the mouse did not come back after the update
    Stopped,                     // stopped (cancelled, or a signal) before anything was written
};

// What the problem screen adds when the mouse was left in its bootloader.
inline constexpr const char* kRecoveryAdvice =
    QT_TRANSLATE_NOOP("Updater", "Keep the mouse plugged in and run the updater again; it recovers the mouse.");

struct UpdateFailure {
    UpdateStep step = UpdateStep::FindMouse;
    // The command's result (a reply status, a local failure code, or 0 when the
    // reply could not be read), for the steps that are one command.
    std::optional<std::uint8_t> result;
    platform::HidError error; // what the link's last call saw, when it failed
    std::size_t block = 0; // WriteBlock: the block's index in the image
    std::string detail;    // what the step found, for the steps without a command result

    // A step that failed on what it found, and one that failed on a command's result.
    static UpdateFailure at(UpdateStep step, std::string detail = {});
    static UpdateFailure command(UpdateStep step, std::uint8_t result, const platform::HidError& error);

    // Whether the update stopped after the bootloader had taken the mouse over: it may
    // wait there for an image, which the next run of the updater finds and writes.
    bool mouseMayWaitInBootloader() const;

    // One line in English for the log and tiractl: "writing block 3: result 2
    // (HC_INVALID_DATA)", then the HID error when there was one: ": the mouse was
    // unplugged (1167)". A window composes its own sentence in its language from the
    // fields above.
    std::string text() const;
};

} // namespace tira::updater
