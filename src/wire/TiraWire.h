#pragma once
// The TIRA on the wire: who it is on the bus, and the layout of the two kinds of
// report that both programs exchange with it. The configuration program's link,
// the updater's link and the virtual mouse all take these facts from here.
//
// Report lengths include the report-id byte, as hidapi and hidraw count them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tira::wire {

// The mouse in normal mode and in its bootloader. Both speak through their vendor
// collection; the pointer collection beside it takes no reports of ours.
inline constexpr std::uint16_t kTiraVendorId = 0x22D4;
inline constexpr std::uint16_t kTiraProductId = 0x130C;
inline constexpr std::uint16_t kTiraBootloaderProductId = 0x130B;
inline constexpr std::uint16_t kTiraVendorUsagePage = 0xFF01;
inline constexpr std::uint16_t kTiraVendorUsage = 0x0002;

// Command report, 64 bytes: id 0x60 in normal mode; the bootloader's command
// reports (0x50, 0x80) are laid out the same way.
//   going out    byte 1 command, byte 2 sub-command, byte 5 argument
//   coming back  byte 1 status, the reply's data from byte 16
inline constexpr std::uint8_t kCommandReportId = 0x60;
inline constexpr std::size_t kCommandReportSize = 64;
using CommandReport = std::array<std::uint8_t, kCommandReportSize>;
inline constexpr std::size_t kCommandByte = 1;
inline constexpr std::size_t kSubCommandByte = 2;
inline constexpr std::size_t kArgumentByte = 5;
inline constexpr std::size_t kStatusByte = 1;
inline constexpr std::size_t kReplyData = 16;
// The statuses of a normal-mode reply the programs act on; the mouse may answer others.
inline constexpr std::uint8_t kReplyDone = 1;
inline constexpr std::uint8_t kReplyBusy = 4;

// Data report, 1041 bytes: the command in byte 1 as above, then 1024 data bytes
// from byte 16; the last byte stays zero. Settings images travel in these (0x61),
// and so do the bootloader's blocks (0x51, 0x81).
inline constexpr std::size_t kDataReportSize = 1041;
inline constexpr std::size_t kDataOffset = 16;
inline constexpr std::size_t kDataSize = 1024;
using DataReport = std::array<std::uint8_t, kDataReportSize>;
static_assert(kDataOffset + kDataSize + 1 == kDataReportSize);

// The command both programs send in normal mode. The reply carries the version in
// hundredths in bytes 16-17, low byte first.
inline constexpr std::uint8_t kReadFirmwareVersion = 0x02;
inline constexpr std::size_t kFirmwareVersionOffset = kReplyData;

struct CommandFields {
    std::uint8_t command = 0;
    std::uint8_t subCommand = 0;
    std::uint8_t argument = 0;

    friend bool operator==(const CommandFields&, const CommandFields&) = default;
};

// A command report with these fields, every other byte zero.
CommandReport buildCommandReport(std::uint8_t command, std::uint8_t subCommand = 0, std::uint8_t argument = 0,
                                 std::uint8_t reportId = kCommandReportId);
// What a command report asks, as the mouse reads it.
CommandFields parseCommandReport(std::span<const std::uint8_t, kCommandReportSize> report);
// A reply with its report id and status, every other byte zero; who answers fills
// in the data.
CommandReport buildCommandReply(std::uint8_t status, std::uint8_t reportId = kCommandReportId);

// USB ids as messages show them: "22D4:130C".
std::string usbIdText(std::uint16_t vendorId, std::uint16_t productId);

// A version in hundredths as the programs show it ("%.2f"); "-.--" when unknown.
std::string firmwareVersionText(std::uint16_t hundredths);
inline constexpr const char* kUnknownVersionText = "-.--";

} // namespace tira::wire
