#pragma once
// The updater's commands to the mouse's firmware (report 0x60), and the one
// command the bootloader answers before its command set is known: the controller
// tag read on report 0x50. Each returns the reply's status, the command's local
// failure code when the send failed, or 0 when the reply could not be read.

#include <cstdint>
#include <optional>
#include <string>

#include "updater/BootloaderProtocol.h"
#include "updater/UpdaterHidLink.h"

namespace tira::updater {

struct ControllerTagReply {
    std::uint8_t result = kReadFailed;
    std::string tag; // the four tag characters, up to the first zero byte; set when the reply was read
};

// `reportId` is 0x60 in normal mode and 0x50 in bootloader mode. Local failure 7.
ControllerTagReply readControllerTag(UpdaterHidLink& link, std::uint8_t reportId = wire::kCommandReportId);

// Local failure 2. `version` (hundredths) is set when the reply was read.
std::uint8_t readFirmwareVersion(UpdaterHidLink& link, std::uint16_t& version);

// Asks the firmware to restart into its bootloader; it wants `request` in bytes
// 4..7 before it does. Local failure 2.
std::uint8_t EnterBootloader(UpdaterHidLink& link, const BootloaderRequest& request);

} // namespace tira::updater
