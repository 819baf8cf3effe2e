#pragma once
// The firmware file (the "fub" file) beside the updater: a header, then one or two
// images, one per kind of controller the mouse may carry, told apart by a
// four-character controller tag. Little-endian; the header size is in bytes 0-1:
//   short header (40): length u32 @2, vendor u16 @6, product u16 @8, version u16 @10,
//     sum u32 @12, description 12 x UTF-16 @16; one image from byte 40 to the end.
//   long header (68): kept u32 @2, first length u32 @6, first sum u32 @10, first tag
//     @14, second length u32 @18, second sum u32 @22, second tag @26, vendor u16 @30,
//     product u16 @32, kept u16 @34 and @36, version u16 @38, kept u32 @40,
//     description @44; the first image from byte 68, the second right after it.
// The updater parses it; the tests and the sample packages are written with the
// writer beside the parser.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tira::updater {

inline constexpr std::uint16_t kShortHeaderSize = 40;
inline constexpr std::uint16_t kLongHeaderSize = 68;
inline constexpr std::size_t kDescriptionUnits = 12;

// The reasons a firmware package is refused.
enum class PackageError {
    None,
    ConfigIncorrect, // config.ini missing, a key missing, an unsafe name or the name check failed
    CannotOpen,
    ReadFailed, // the file could not be read to its end
    ShorterThanHeader,
    BadHeaderSize,
    TooManyBlocks,
    SumOrLengthMismatch,
};

// The header's fields as the file stores them, true or not. A short header stores
// no tags and nothing of a second image; those fields are then not written.
struct FirmwareFileHeader {
    std::uint16_t headerSize = kLongHeaderSize;
    std::uint32_t firstLength = 0; // a short header's image length
    std::uint32_t firstSum = 0;
    std::string firstTag; // up to four characters
    std::uint32_t secondLength = 0;
    std::uint32_t secondSum = 0;
    std::string secondTag;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t firmwareVersion = 0; // hundredths
    std::uint32_t keptField2 = 0;      // long header fields that are carried, never interpreted
    std::uint16_t keptField34 = 0;
    std::uint16_t keptField36 = 0;
    std::uint32_t keptField40 = 0;
    std::u16string description; // 12 code units; fewer are padded with zeros, more are cut

    friend bool operator==(const FirmwareFileHeader&, const FirmwareFileHeader&) = default;
};

// Reads the header at the start of `file`: ShorterThanHeader when the file ends
// before it, BadHeaderSize for a size other than 40 or 68; `header` changes only
// on success.
PackageError parseFirmwareHeader(std::span<const std::uint8_t> file, FirmwareFileHeader& header);

// The header's 40 or 68 bytes (any size other than 40 writes a long header).
std::vector<std::uint8_t> writeFirmwareHeader(const FirmwareFileHeader& header);

// A whole file: the header, then the first image and, after a long header, the
// second. The header is written as given: the caller states lengths and sums.
std::vector<std::uint8_t> writeFirmwareFile(const FirmwareFileHeader& header, std::span<const std::uint8_t> first,
                                            std::span<const std::uint8_t> second = {});

} // namespace tira::updater
