#pragma once
// The updater's wire format: report ids and lengths, command codes, byte offsets,
// statuses and the pauses the mouse needs. Normal mode speaks on report 0x60; the
// bootloader speaks one of two command sets, chosen by the mouse's controller tag.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tira::updater {

// Report lengths include the report id byte.
inline constexpr std::size_t kShortReportSize = 64;
inline constexpr std::size_t kDataReportSize = 1041;
inline constexpr std::size_t kDataOffset = 16; // first data byte of a data report
inline constexpr std::size_t kDataSize = 1024; // data bytes 16..1039; byte 1040 stays zero
static_assert(kDataOffset + kDataSize + 1 == kDataReportSize);

using ShortReport = std::array<std::uint8_t, kShortReportSize>;
using DataReport = std::array<std::uint8_t, kDataReportSize>;
using Block = std::array<std::uint8_t, kDataSize>;

inline constexpr std::size_t kCommandByte = 1; // going out
inline constexpr std::size_t kStatusByte = 1;  // coming back

// Normal mode (report 0x60).
inline constexpr std::uint8_t kNormalReportId = 0x60;
inline constexpr std::uint8_t kReadControllerTag = 0x1A;
inline constexpr std::uint8_t kReadFirmwareVersion = 0x02;
inline constexpr std::uint8_t kEnterBootloader = 0x3A;
inline constexpr std::size_t kTagOffset = 16; // four tag characters, reply bytes 16..19
inline constexpr std::size_t kTagSize = 4;
inline constexpr std::size_t kVersionOffset = 16;          // version in hundredths, reply bytes 16..17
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
inline constexpr std::size_t kInfoOffset = 16;       // information block, reply bytes 16..63
inline constexpr std::size_t kInfoSize = 48;
inline constexpr std::size_t kInfoVendorOffset = 4; // within the information block
inline constexpr std::size_t kInfoProductOffset = 6;
static_assert(kInfoOffset + kInfoSize == kShortReportSize);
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

// The name a status is logged under, or nullptr for those that are not logged.
const char* StatusLogName(std::uint8_t status);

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
const CommandSet& CommandSetForTag(const std::optional<std::string>& tag);

// A controller tag as text: its four bytes up to the first zero byte.
std::string TagText(const std::uint8_t* fourBytes);

// A short report with its id and command code, every other byte zero.
ShortReport ShortCommand(std::uint8_t reportId, std::uint8_t code);

// Low 16 bits of the byte sum of a block, as data reports carry it.
std::uint16_t BlockSum16(const Block& block);

} // namespace tira::updater
