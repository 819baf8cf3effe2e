/*
 * Loads the firmware package that sits beside the updater. config.ini names the firmware file and
 * its version, and the file's header and images are checked before the bootloader gets them.
 * loadFirmwarePackage runs readPackageConfig, then packageFilePath, then readFirmwareFile.
 * parseFirmwareFile splits the file into images padded to whole blocks and checks their sums and
 * lengths against the header. Failures are written to the log through packageErrorLogLine and
 * explained for a person by packageErrorText or the detail string. selectImage then picks the
 * image whose tag matches the mouse's controller tag.
 */
#include "updater/FirmwarePackage.h"

#include <algorithm>

#include "io/FileIo.h"
#include "updater/ConfigIni.h"
#include "wire/TiraWire.h"

namespace tira::updater {

namespace {

constexpr std::size_t kMaxImageBytes = kMaxBlocks * kBlockSize;
// Enough to tell every valid package from one with an image too large.
constexpr std::size_t kMaxFileBytesRead = kLongHeaderSize + 2 * kMaxImageBytes + 1;
constexpr std::size_t kMaxConfigBytes = 1u << 20;

constexpr const char* kConfigFile = "config.ini";
constexpr const char* kConfigSection = "Firmware";
// Kept verbatim: log readers search for this tag.
constexpr const char* kNameTag = "the fub firmware file name is:";

// Takes `length` bytes as whole blocks, the last one filled with zeros.
bool takeImage(std::span<const std::uint8_t> bytes, FirmwareImage& image) {
    if (bytes.size() > kMaxImageBytes) return false;
    image.length = static_cast<std::uint32_t>(bytes.size());
    // This is ceiling division: one byte past a whole block takes another block, and an empty
    // image gets zero blocks and no bytes.
    image.blockCount = static_cast<std::uint32_t>((bytes.size() + kBlockSize - 1) / kBlockSize);
    image.bytes.assign(image.blockCount * kBlockSize, 0);
    std::copy(bytes.begin(), bytes.end(), image.bytes.begin());
    image.computedSum = 0;
    for (std::uint8_t byte : bytes) image.computedSum += byte; // wraps modulo 2^32
    return true;
}

} // namespace

Block FirmwareImage::block(std::size_t index) const {
    Block out{};
    // An index at or past blockCount gives a block of zeros.
    if (index < blockCount) {
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(index * kBlockSize), kBlockSize, out.begin());
    }
    return out;
}

const char* packageErrorLogLine(PackageError error) {
    // Kept verbatim, misspellings included: log readers search for these lines.
    switch (error) {
    case PackageError::ConfigIncorrect: return "the firmware file is incorrect";
    case PackageError::CannotOpen: return "Unable to Open Firmware File";
    case PackageError::ReadFailed:
    case PackageError::ShorterThanHeader: return "read fub file is failed";
    case PackageError::TooManyBlocks:
    case PackageError::SumOrLengthMismatch: return "checksunm or check fub filelength is failed";
    case PackageError::None:
    // These two have no log line, so readFirmwareFile writes nothing for them.
    case PackageError::BadHeaderSize: break;
    }
    return nullptr;
}

const char* packageErrorText(PackageError error) {
    switch (error) {
    case PackageError::None: return "valid";
    case PackageError::ConfigIncorrect: return "config.ini cannot be used";
    case PackageError::CannotOpen: return "the firmware file cannot be opened";
    case PackageError::ReadFailed: return "the firmware file cannot be read to its end";
    case PackageError::ShorterThanHeader: return "the firmware file is shorter than its header";
    case PackageError::BadHeaderSize: return "the firmware file's header size is neither 40 nor 68";
    case PackageError::TooManyBlocks: return "an image is larger than the bootloader takes (120 blocks)";
    case PackageError::SumOrLengthMismatch: return "an image's length or sum does not match its header";
    }
    return "unknown";
}

bool namePassesVersionCheck(const std::string& name, const std::string& version) {
    const std::size_t at = name.find(version);
    // The version must appear in the name, but not at its first character, and only the first
    // occurrence is checked. "v1.2.fub" with version "1.2" passes, while "1.2.fub" and
    // "1.2_1.2.fub" fail.
    return at != std::string::npos && at >= 1;
}

std::optional<std::filesystem::path> packageFilePath(const std::filesystem::path& programFolder,
                                                     const std::string& name) {
    // A name that starts with a separator is refused, so it cannot replace the program folder.
    if (name.empty() || name.front() == '/' || name.front() == '\\') return std::nullopt;
    std::filesystem::path path = programFolder;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        const std::string part = name.substr(start, end - start);
        start = end + 1;
        // Empty parts left by doubled separators, and "." parts, add nothing to the path.
        if (part.empty() || part == ".") continue;
        // A ".." part anywhere refuses the whole name, so the path cannot climb above
        // programFolder; a part holding a zero byte is refused too.
        if (part == ".." || part.find('\0') != std::string::npos) return std::nullopt;
        path /= part;
    }
    // A name such as "." or "./." leaves only the folder itself, which names no file.
    if (path == programFolder) return std::nullopt;
    return path;
}

bool readPackageConfig(const std::filesystem::path& programFolder, UpdaterLog& log, FirmwarePackage& package,
                       std::string* detail) {
    std::string readError;
    const auto file = io::readWholeFile(programFolder / kConfigFile, &readError, kMaxConfigBytes);
    // A missing or unreadable config.ini is read as empty bytes, so both values come back empty.
    const std::span<const std::uint8_t> bytes =
        file ? std::span<const std::uint8_t>(*file) : std::span<const std::uint8_t>();
    package.versionText = readIniString(bytes, kConfigSection, "Version");
    package.name = readIniString(bytes, kConfigSection, "Name");
    // The name is logged before any check runs, so even a refused name shows in the log.
    log.writeTagged(kNameTag, package.name);
    // What is wrong, for a person; the log keeps its one line for all of these.
    std::string problem;
    // The checks run in order and only the first problem found is reported.
    if (!file) {
        problem = readError;
    } else if (package.versionText.empty()) {
        problem = "config.ini has no Version in its [Firmware] section";
    } else if (package.name.empty()) {
        problem = "config.ini has no Name in its [Firmware] section";
    } else if (!namePassesVersionCheck(package.name, package.versionText)) {
        problem = "config.ini: the Name \"" + package.name + "\" does not hold the Version \"" + package.versionText +
                  "\" after its first character";
    } else if (!packageFilePath(programFolder, package.name)) {
        problem = "config.ini: the Name \"" + package.name + "\" leads out of the package's folder";
    }
    if (problem.empty()) return true;
    // Every config problem writes the same ConfigIncorrect line; only `detail` tells them apart.
    log.write(packageErrorLogLine(PackageError::ConfigIncorrect));
    if (detail != nullptr) *detail = problem;
    return false;
}

PackageError parseFirmwareFile(std::span<const std::uint8_t> file, FirmwarePackage& package) {
    FirmwareFileHeader header;
    if (const PackageError error = parseFirmwareHeader(file, header); error != PackageError::None) return error;
    const std::span<const std::uint8_t> rest = file.subspan(header.headerSize);
    // Working on a copy leaves `package` unchanged on any error, and starting from `package` keeps
    // the name and versionText from the config.
    FirmwarePackage parsed = package;
    parsed.headerSize = header.headerSize;
    parsed.vendorId = header.vendorId;
    parsed.productId = header.productId;
    parsed.firmwareVersion = header.firmwareVersion;
    parsed.description = header.description;
    // Both images are reset so nothing from an earlier parse survives.
    parsed.first = {};
    parsed.second = {};
    parsed.first.storedSum = header.firstSum;
    if (header.headerSize == kShortHeaderSize) {
        parsed.storedLength = header.firstLength;
        parsed.first.statedLength = header.firstLength;
        // A short header stores no tags, so the fixed tags are used and the second image stays
        // empty.
        parsed.first.tag = kShortHeaderFirstTag;
        parsed.second.tag = kShortHeaderSecondTag;
        if (!takeImage(rest, parsed.first)) return PackageError::TooManyBlocks;
        // After a short header, the whole rest of the file is the image, so its length must equal
        // the stated one exactly; a stated 1000 with 1001 bytes after the header fails.
        if (parsed.storedLength != parsed.first.length || parsed.first.storedSum != parsed.first.computedSum) {
            return PackageError::SumOrLengthMismatch;
        }
    } else {
        parsed.keptField2 = header.keptField2;
        parsed.keptField34 = header.keptField34;
        parsed.keptField36 = header.keptField36;
        parsed.keptField40 = header.keptField40;
        parsed.first.tag = header.firstTag;
        parsed.second.tag = header.secondTag;
        parsed.second.storedSum = header.secondSum;
        parsed.first.statedLength = header.firstLength;
        parsed.second.statedLength = header.secondLength;
        // The stated lengths are what is asked for; what the file holds is what counts.
        const std::size_t firstLength = std::min<std::size_t>(header.firstLength, rest.size());
        // firstLength is never more than rest.size(), so this subtraction cannot wrap.
        const std::size_t secondLength = std::min<std::size_t>(header.secondLength, rest.size() - firstLength);
        if (!takeImage(rest.first(firstLength), parsed.first) ||
            !takeImage(rest.subspan(firstLength, secondLength), parsed.second)) {
            return PackageError::TooManyBlocks;
        }
        if (parsed.first.storedSum != parsed.first.computedSum ||
            parsed.second.storedSum != parsed.second.computedSum) {
            return PackageError::SumOrLengthMismatch;
        }
    }
    // The version text is built only after every check has passed.
    parsed.firmwareVersionText = wire::firmwareVersionText(parsed.firmwareVersion);
    package = std::move(parsed);
    return PackageError::None;
}

PackageError readFirmwareFile(const std::filesystem::path& path, UpdaterLog& log, FirmwarePackage& package,
                              std::string* detail) {
    PackageError error = PackageError::None;
    std::string reason;
    // Bytes past what any valid package holds are never looked at.
    if (const auto bytes = io::readFileStart(path, kMaxFileBytesRead, &reason)) {
        error = parseFirmwareFile(*bytes, package);
    } else {
        error = PackageError::CannotOpen;
        // Only an open or read failure fills `detail` here; parse errors leave it as it was.
        if (detail != nullptr) *detail = reason;
    }
    // None and BadHeaderSize write no log line.
    if (const char* line = packageErrorLogLine(error)) log.write(line);
    return error;
}

std::optional<FirmwarePackage> loadFirmwarePackage(const std::filesystem::path& programFolder, UpdaterLog& log,
                                                   PackageError* error, std::string* detail) {
    FirmwarePackage package;
    // The result starts as ConfigIncorrect, so a config failure reports it without further work.
    PackageError result = PackageError::ConfigIncorrect;
    if (readPackageConfig(programFolder, log, package, detail)) {
        const auto path = packageFilePath(programFolder, package.name);
        // The path is built again from the name that readPackageConfig has already checked.
        result = path ? readFirmwareFile(*path, log, package, detail) : PackageError::ConfigIncorrect;
    }
    if (error != nullptr) *error = result;
    if (result != PackageError::None) return std::nullopt;
    return package;
}

const FirmwareImage& selectImage(const FirmwarePackage& package, const std::optional<std::string>& tag) {
    // Only a tag equal to the second image's tag selects it; no tag, or any other tag, gives the
    // first image.
    return tag && *tag == package.second.tag ? package.second : package.first;
}

} // namespace tira::updater
