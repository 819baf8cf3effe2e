#pragma once
// Finding the mouse at start, and the programming sequence the update worker runs:
//   first phase   enter-bootloader request (retried), wait for the bootloader to
//                 enumerate, echo, bootloader information, then the second phase;
//   second phase  start, every block written (and read back where the command set
//                 allows), complete.
// Every step's status goes to the log; every pause goes through the link's clock.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "updater/BootloaderProtocol.h"
#include "updater/FirmwarePackage.h"
#include "updater/UpdateFailure.h"
#include "updater/UpdaterHidLink.h"
#include "updater/UpdaterLog.h"
#include "updater/UpdaterView.h"

namespace tira::updater {

enum class MouseMode { NotFound, Normal, Bootloader };

// Searching at start: normal mode once, the bootloader twice (1500 ms apart), then,
// after the message box, the bootloader up to 301 times (1000 ms apart).
inline constexpr int kQuickBootloaderTries = 2;
inline constexpr std::uint32_t kQuickBootloaderPauseMs = 1500;
inline constexpr int kBootloaderTries = 301;
inline constexpr std::uint32_t kBootloaderTryPauseMs = 1000;

inline constexpr int kEnterBootloaderRetries = 3;
inline constexpr std::uint32_t kEnterBootloaderRetryPauseMs = 2000;
inline constexpr std::uint32_t kBootloaderSettleMs = 10000; // after the bootloader enumerated
inline constexpr std::uint32_t kBeforeSecondPhaseMs = 1000;
inline constexpr int kStartProgress = 2;
inline constexpr std::uint32_t kAfterStartMs = 500;
inline constexpr std::uint32_t kAfterBlockMs = 70;
inline constexpr std::uint32_t kBeforeCompleteMs = 200;

// Log lines of the sequence, kept verbatim (odd spacing included): log readers search for them.
inline constexpr const char* kLogNotFoundAtStart = "mouse bootloader device is not found";
inline constexpr const char* kLogFoundInBootloader = "open hid_device failed,into open BL device";
inline constexpr const char* kLogRequestFailedFirst = "V2_Send_bl_request failed first";
inline constexpr const char* kLogRequestFailed = "V2_Send_bl_request failed after try to 3 times";
inline constexpr const char* kLogBootloaderMissing = "bootloader device is not found after V2_Send_bl_request";
inline constexpr const char* kLogEchoFailed = " rtn_int = send_echo failed after try to 3 times";
inline constexpr const char* kLogInfoFailed = " rtn_int = get_bl_info failed after try to 3 times";
inline constexpr const char* kLogStartFailed = " send_bl_start failed after try to 3 times";
inline constexpr const char* kLogBlockFailed = "makesure_block failed";
inline constexpr const char* kLogCompleteFailed = " Send_bl_complete failed ";

// A pause between two tries of the search; false when the search is to stop instead.
using SearchPause = std::function<bool(std::uint32_t milliseconds)>;

// Where the mouse is, leaving the link open on it. Not found also when the
// package is not meant for the TIRA (vendor 0x22D4, product 0x130C), and when a
// pause says to stop. The view shows "12 Searching" once the mouse is not in normal
// mode, for the whole search of its bootloader.
MouseMode FindMouse(UpdaterHidLink& link, const FirmwarePackage& package, UpdaterView& view,
                    const SearchPause& pause);

// The progress value after block `index` of `count`: 2 + 100 * index / count.
int blockProgress(std::size_t index, std::size_t count);

class ProgrammingSequence {
public:
    ProgrammingSequence(UpdaterHidLink& link, UpdaterLog& log, UpdaterView& view)
        : link_(link), log_(log), view_(view) {}

    // True when the image went in and the bootloader accepted it as complete;
    // otherwise failure() says where it stopped.
    bool firstPhase(const FirmwareImage& image, const CommandSet& set, const BootloaderRequest& request);
    bool secondPhase(const FirmwareImage& image, const CommandSet& set);

    const std::optional<UpdateFailure>& failure() const { return failure_; }

private:
    bool enterBootloader(const BootloaderRequest& request);
    void logStatus(std::uint8_t result);
    // Notes where the sequence stopped; returns false for the caller to return.
    bool fail(UpdateStep step, std::optional<std::uint8_t> result, std::size_t block = 0, std::string detail = {});

    UpdaterHidLink& link_;
    UpdaterLog& log_;
    UpdaterView& view_;
    std::optional<UpdateFailure> failure_;
};

} // namespace tira::updater
