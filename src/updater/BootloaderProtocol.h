#pragma once
// The updater's part of the wire format: command codes, byte offsets, statuses and
// the pauses the mouse needs. Normal mode speaks on report 0x60; the bootloader
// speaks one of two command sets, chosen by the mouse's controller tag.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "wire/ReportLink.h"
#include "wire/TiraWire.h"

namespace tira::updater {

// Reports are laid out as the wire says (wire/TiraWire.h): 64-byte command reports
// with the command in byte 1 and the status in byte 1 of the reply, and 1041-byte
// data reports with 1024 data bytes from byte 16.
using Block = std::array<std::uint8_t, wire::kDataSize>;

// Normal mode (report 0x60), besides the firmware version (kReadFirmwareVersion).
inline constexpr std::uint8_t kReadControllerTag = 0x1A;
inline constexpr std::uint8_t kEnterBootloader = 0x3A;
inline constexpr std::size_t kTagOffset = wire::kReplyData; // four tag characters, reply bytes 16..19
inline constexpr std::size_t kTagSize = 4;
inline constexpr std::size_t kBootloaderRequestOffset = 4; // request value, bytes 4..7
inline constexpr std::size_t kBootloaderRequestSize = 4;
using BootloaderRequest = std::array<std::uint8_t, kBootloaderRequestSize>;

inline constexpr std::uint32_t kControllerTagPauseMs = 100;
inline constexpr std::uint32_t kFirmwareVersionPauseMs = 50;
inline constexpr std::uint32_t kEnterBootloaderPauseMs = 50;

// Bootloader commands (byte 1) and their arguments.
inline constexpr std::uint8_t kEcho = 0x01;
inline constexpr std::uint8_t kGetInfo = 0x02;
inline constexpr std::uint8_t kStart = 0x03;
inline constexpr std::uint8_t kWriteBlock = 0x06;
inline constexpr std::uint8_t kReadBlock = 0x07;
inline constexpr std::uint8_t kComplete = 0x09;

inline constexpr std::size_t kEchoFlagByte = 2;      // echo: 0x01
inline constexpr std::size_t kBlockNumberByte = 2;   // write block, read block
inline constexpr std::size_t kBlockSumOffset = 3;    // write block: 16-bit sum, low byte first
inline constexpr std::size_t kReadBackSumOffset = 6; // read block reply: 16-bit sum, low byte first
inline constexpr std::size_t kStartCountByte = 16;   // start: block count
inline constexpr std::size_t kStartSumOffset = 17;   // start: 32-bit image sum, low byte first
inline constexpr std::size_t kInfoOffset = wire::kReplyData; // information block, reply bytes 16..63
inline constexpr std::size_t kInfoSize = 48;
inline constexpr std::size_t kInfoVendorOffset = 4; // within the information block
inline constexpr std::size_t kInfoProductOffset = 6;
static_assert(kInfoOffset + kInfoSize == wire::kCommandReportSize);
using BootloaderInfo = std::array<std::uint8_t, kInfoSize>;

// Block i of an image travels as block number i + 20, in one byte.
inline constexpr std::uint8_t kFirstBlockNumber = 20;

inline constexpr std::uint32_t kEchoPauseMs = 20;
inline constexpr std::uint32_t kGetInfoPauseMs = 100;
inline constexpr std::uint32_t kWriteBlockPauseMs = 60;
inline constexpr std::uint32_t kReadBlockPauseMs = 20;
inline constexpr std::uint32_t kCompletePauseMs = 50;

// Statuses (reply byte 1) and local results of the updater's commands.
inline constexpr std::uint8_t kReadFailed = 0; // the reply could not be read
inline constexpr std::uint8_t kHcOk = 1;
inline constexpr std::uint8_t kHcInvalidData = 2; // also the 0x80 set's local failure
inline constexpr std::uint8_t kHcBusy = 3;
inline constexpr std::uint8_t kHcNotReady = 4;
inline constexpr std::uint8_t kLocalFailure50 = 7; // the 0x50 set's and the tag read's local failure
inline constexpr std::uint8_t kHcErrorUnknown = 255;

// What an updater command returns for a send, pause and read: the reply's status,
// the command's local failure code when the send failed, or 0 when the read did.
std::uint8_t commandStatus(wire::ExchangeResult result, std::span<const std::uint8_t> reply, std::uint8_t localFailure);

// The name a status is logged under, or nullptr for those that are not logged.
const char* statusLogName(std::uint8_t status);

// The two bootloader command sets. They share codes and layouts and differ in
// report ids, the pause after start and the local failure code.
struct CommandSet {
    std::uint8_t commandReportId;
    std::uint8_t dataReportId;
    std::uint32_t startPauseMs;
    std::uint8_t localFailure;
    // The 0x80 set reads back only blocks below this index; the 0x50 set all.
    std::size_t verifiedBlocks;

    friend bool operator==(const CommandSet&, const CommandSet&) = default;
};

inline constexpr CommandSet kCommandSet50{0x50, 0x51, 500, kLocalFailure50, SIZE_MAX};
inline constexpr CommandSet kCommandSet80{0x80, 0x81, 50, kHcInvalidData, 88};

// The controller tag that selects the 0x50 set; every other tag, and none, the 0x80 set.
inline constexpr std::string_view kTag50Set = "L100";
const CommandSet& commandSetForTag(const std::optional<std::string>& tag);

// A controller tag as text: its four bytes up to the first zero byte.
std::string tagText(const std::uint8_t* fourBytes);

// Low 16 bits of the byte sum of a block, as data reports carry it.
std::uint16_t blockSum16(const Block& block);

} // namespace tira::updater
