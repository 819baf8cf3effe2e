#pragma once
// The virtual TIRA's firmware: what the mouse answers in normal mode. It takes the
// configuration program's commands and settings-image halves, and the updater's
// normal-mode commands (controller tag, firmware version, enter bootloader). Each
// command takes the mouse some time; a poll that comes earlier is answered "busy".
//
// A simulated firmware image carries its version in its first block: the four
// bytes "TVER" at offset 32, then the version in hundredths, low byte first, at
// offsets 36 and 37. A mouse that completes an image without them comes back with
// version 0.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/HidTransport.h"
#include "wire/TiraWire.h"

namespace tira::sim {

inline constexpr std::size_t kImageVersionMarkerOffset = 32;
inline constexpr std::array<std::uint8_t, 4> kImageVersionMarker{'T', 'V', 'E', 'R'};
std::uint16_t virtualImageVersion(std::span<const std::uint8_t> image);
// Marks `image` as carrying `version`; an image too short for the mark stays as it is.
void stampVirtualImageVersion(std::span<std::uint8_t> image, std::uint16_t version);
// `length` bytes of made-up firmware (different for each `seed`) carrying `version`.
std::vector<std::uint8_t> makeVirtualFirmwareImage(std::uint16_t version, std::size_t length, std::uint32_t seed);

class VirtualTira;

class VirtualFirmware {
public:
    explicit VirtualFirmware(VirtualTira& mouse);

    platform::HidError set(std::span<const std::uint8_t> report);
    platform::HidError get(std::span<std::uint8_t> report);
    // The firmware came up afresh: no reply is waiting.
    void reset();

    // Every command report taken so far, in order.
    const std::vector<wire::CommandReport>& commandsReceived() const { return commands_; }

private:
    void answer(std::uint8_t status, std::uint32_t processingMs);
    void runCommand(const wire::CommandReport& command);
    platform::HidError takeImageHalf(std::span<const std::uint8_t> report);

    VirtualTira& mouse_;
    wire::CommandReport reply_{};
    std::uint64_t replyReadyAt_ = 0;
    std::vector<wire::CommandReport> commands_;
};

} // namespace tira::sim
