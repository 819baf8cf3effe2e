/*
 * Reads and writes the firmware file's header in either of its two layouts, chosen by the size
 * stored in its first two bytes, and builds whole files from a header and its images. The parser
 * and the writer share the offset tables in short_header and long_header, so moving a field means
 * changing one constant. The static_asserts tie the end of each table's description to its header
 * size. Descriptions are fixed runs of UTF-16 code units and tags are fixed runs of bytes.
 */
#include "updater/FirmwareFile.h"

#include <algorithm>

#include "io/ByteOrder.h"
#include "updater/BootloaderProtocol.h"

namespace tira::updater {

namespace {

// Where each field lies, by header.
namespace short_header {
constexpr std::size_t kLength = 2;
constexpr std::size_t kVendor = 6;
constexpr std::size_t kProduct = 8;
constexpr std::size_t kVersion = 10;
constexpr std::size_t kSum = 12;
constexpr std::size_t kDescription = 16;
} // namespace short_header

namespace long_header {
constexpr std::size_t kKept2 = 2;
constexpr std::size_t kFirstLength = 6;
constexpr std::size_t kFirstSum = 10;
constexpr std::size_t kFirstTag = 14;
constexpr std::size_t kSecondLength = 18;
constexpr std::size_t kSecondSum = 22;
constexpr std::size_t kSecondTag = 26;
constexpr std::size_t kVendor = 30;
constexpr std::size_t kProduct = 32;
constexpr std::size_t kKept34 = 34;
constexpr std::size_t kKept36 = 36;
constexpr std::size_t kVersion = 38;
constexpr std::size_t kKept40 = 40;
constexpr std::size_t kDescription = 44;
} // namespace long_header

// The 12-unit description must end exactly where the header ends: 16 + 24 = 40 and 44 + 24 = 68.
static_assert(short_header::kDescription + 2 * kDescriptionUnits == kShortHeaderSize);
static_assert(long_header::kDescription + 2 * kDescriptionUnits == kLongHeaderSize);

std::u16string readDescription(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::u16string text;
    // All 12 units are always read, zeros included, so a short description comes back with
    // trailing zero units.
    for (std::size_t i = 0; i < kDescriptionUnits; ++i) text += static_cast<char16_t>(io::get16(bytes, at + 2 * i));
    return text;
}

void putDescription(std::span<std::uint8_t> bytes, std::size_t at, std::u16string_view text) {
    // Units past the twelfth are dropped, and missing ones stay zero from the writer's zero-filled
    // buffer.
    for (std::size_t i = 0; i < kDescriptionUnits && i < text.size(); ++i) io::put16(bytes, at + 2 * i, text[i]);
}

void putTag(std::span<std::uint8_t> bytes, std::size_t at, const std::string& tag) {
    // Bytes past the tag's length stay zero, and tagText reads that zero as the end of the tag.
    for (std::size_t i = 0; i < kTagSize && i < tag.size(); ++i) bytes[at + i] = static_cast<std::uint8_t>(tag[i]);
}

} // namespace

PackageError parseFirmwareHeader(std::span<const std::uint8_t> file, FirmwareFileHeader& header) {
    // The two-byte size field must be present before any other check can run.
    if (file.size() < 2) return PackageError::ShorterThanHeader;
    FirmwareFileHeader parsed;
    parsed.headerSize = io::get16(file, 0);
    if (parsed.headerSize != kShortHeaderSize && parsed.headerSize != kLongHeaderSize) {
        return PackageError::BadHeaderSize;
    }
    // This check follows the size check, so every fixed offset read below lies inside the file.
    if (file.size() < parsed.headerSize) return PackageError::ShorterThanHeader;
    if (parsed.headerSize == kShortHeaderSize) {
        using namespace short_header;
        parsed.firstLength = io::get32(file, kLength);
        parsed.vendorId = io::get16(file, kVendor);
        parsed.productId = io::get16(file, kProduct);
        parsed.firmwareVersion = io::get16(file, kVersion);
        parsed.firstSum = io::get32(file, kSum);
        parsed.description = readDescription(file, kDescription);
    } else {
        using namespace long_header;
        parsed.keptField2 = io::get32(file, kKept2);
        parsed.firstLength = io::get32(file, kFirstLength);
        parsed.firstSum = io::get32(file, kFirstSum);
        parsed.firstTag = tagText(&file[kFirstTag]);
        parsed.secondLength = io::get32(file, kSecondLength);
        parsed.secondSum = io::get32(file, kSecondSum);
        parsed.secondTag = tagText(&file[kSecondTag]);
        parsed.vendorId = io::get16(file, kVendor);
        parsed.productId = io::get16(file, kProduct);
        parsed.keptField34 = io::get16(file, kKept34);
        parsed.keptField36 = io::get16(file, kKept36);
        parsed.firmwareVersion = io::get16(file, kVersion);
        parsed.keptField40 = io::get32(file, kKept40);
        parsed.description = readDescription(file, kDescription);
    }
    // Fields are gathered in a local copy first, so `header` is unchanged on every error return.
    header = std::move(parsed);
    return PackageError::None;
}

std::vector<std::uint8_t> writeFirmwareHeader(const FirmwareFileHeader& header) {
    // Any size other than 40, including zero, selects the long layout.
    const bool shortHeader = header.headerSize == kShortHeaderSize;
    std::vector<std::uint8_t> bytes(shortHeader ? kShortHeaderSize : kLongHeaderSize, 0);
    // The size is taken from the buffer, so the stored size always matches the layout written,
    // whatever header.headerSize held.
    io::put16(bytes, 0, static_cast<std::uint16_t>(bytes.size()));
    if (shortHeader) {
        using namespace short_header;
        io::put32(bytes, kLength, header.firstLength);
        io::put16(bytes, kVendor, header.vendorId);
        io::put16(bytes, kProduct, header.productId);
        io::put16(bytes, kVersion, header.firmwareVersion);
        io::put32(bytes, kSum, header.firstSum);
        putDescription(bytes, kDescription, header.description);
    } else {
        using namespace long_header;
        io::put32(bytes, kKept2, header.keptField2);
        io::put32(bytes, kFirstLength, header.firstLength);
        io::put32(bytes, kFirstSum, header.firstSum);
        putTag(bytes, kFirstTag, header.firstTag);
        io::put32(bytes, kSecondLength, header.secondLength);
        io::put32(bytes, kSecondSum, header.secondSum);
        putTag(bytes, kSecondTag, header.secondTag);
        io::put16(bytes, kVendor, header.vendorId);
        io::put16(bytes, kProduct, header.productId);
        io::put16(bytes, kKept34, header.keptField34);
        io::put16(bytes, kKept36, header.keptField36);
        io::put16(bytes, kVersion, header.firmwareVersion);
        io::put32(bytes, kKept40, header.keptField40);
        putDescription(bytes, kDescription, header.description);
    }
    return bytes;
}

std::vector<std::uint8_t> writeFirmwareFile(const FirmwareFileHeader& header, std::span<const std::uint8_t> first,
                                            std::span<const std::uint8_t> second) {
    std::vector<std::uint8_t> file = writeFirmwareHeader(header);
    file.insert(file.end(), first.begin(), first.end());
    // A short header describes one image, so `second` is ignored after it.
    if (header.headerSize != kShortHeaderSize) file.insert(file.end(), second.begin(), second.end());
    return file;
}

} // namespace tira::updater
