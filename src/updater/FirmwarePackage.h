#pragma once
// The firmware package beside the updater: config.ini names the firmware file
// (updater/FirmwareFile.h) and its version. The package is what the rest of the
// updater works from: the header's facts and the images, held as whole 1024-byte
// blocks, the last one filled with zeros.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "updater/BootloaderProtocol.h"
#include "updater/FirmwareFile.h"
#include "updater/UpdaterLog.h"

namespace tira::updater {

inline constexpr std::size_t kBlockSize = wire::kDataSize;
// What the bootloader can take; a larger image is refused.
inline constexpr std::size_t kMaxBlocks = 120;
inline constexpr const char* kShortHeaderFirstTag = "F103";
inline constexpr const char* kShortHeaderSecondTag = "L100";

struct FirmwareImage {
    std::string tag;          // up to four characters
    std::uint32_t length = 0; // bytes actually present in the file
    std::uint32_t statedLength = 0; // what the header says; a long header may say more than is there
    std::uint32_t blockCount = 0;
    std::uint32_t storedSum = 0;     // from the header
    std::uint32_t computedSum = 0;   // of the bytes held
    std::vector<std::uint8_t> bytes; // blockCount * 1024 bytes

    Block block(std::size_t index) const;
    friend bool operator==(const FirmwareImage&, const FirmwareImage&) = default;
};

struct FirmwarePackage {
    std::string name;        // config.ini: Firmware/Name
    std::string versionText; // config.ini: Firmware/Version, used only for the name check
    std::uint16_t headerSize = 0;
    std::uint32_t storedLength = 0; // short header: the image length it states
    std::uint32_t keptField2 = 0;   // long header fields that are carried, never interpreted
    std::uint16_t keptField34 = 0;
    std::uint16_t keptField36 = 0;
    std::uint32_t keptField40 = 0;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t firmwareVersion = 0; // hundredths
    std::string firmwareVersionText;   // "%.2f" of the version
    std::u16string description;        // 12 code units as stored
    FirmwareImage first;
    FirmwareImage second;

    friend bool operator==(const FirmwarePackage&, const FirmwarePackage&) = default;
};

// The log line for a failure, or nullptr when the failure is not logged.
const char* packageErrorLogLine(PackageError error);
// What is wrong with the package, for a person: "the firmware file cannot be opened".
const char* packageErrorText(PackageError error);

// The name check: the version text occurs in the name, but not at its start.
bool namePassesVersionCheck(const std::string& name, const std::string& version);

// The firmware file's path: the name is taken relative to the program folder and
// may not leave it (no absolute path, no "..").
std::optional<std::filesystem::path> packageFilePath(const std::filesystem::path& programFolder,
                                                     const std::string& name);

// Reads config.ini in the program folder into package.name and versionText. Logs
// the file name as a tagged line whatever happens, then "the firmware file is
// incorrect" when the file cannot be read, a key is missing or the name fails its
// checks; `detail`, when given, then says which ("config.ini has no Version in its
// [Firmware] section").
bool readPackageConfig(const std::filesystem::path& programFolder, UpdaterLog& log, FirmwarePackage& package,
                       std::string* detail = nullptr);

// Parses a firmware file's bytes into the header fields and images of `package`
// (config fields untouched). On failure `package` is left as it was.
PackageError parseFirmwareFile(std::span<const std::uint8_t> file, FirmwarePackage& package);

// Reads and parses the firmware file; logs the failure's line. `detail`, when given,
// says why a file could not be opened.
PackageError readFirmwareFile(const std::filesystem::path& path, UpdaterLog& log, FirmwarePackage& package,
                              std::string* detail = nullptr);

// config.ini and the firmware file together; nullopt when either fails, with the
// reason in `error` and what exactly was wrong, where more is known, in `detail`.
std::optional<FirmwarePackage> loadFirmwarePackage(const std::filesystem::path& programFolder, UpdaterLog& log,
                                                   PackageError* error = nullptr, std::string* detail = nullptr);

// The image for a controller tag: the second when the tag equals the second
// image's tag, else (also when no tag could be read) the first.
const FirmwareImage& selectImage(const FirmwarePackage& package, const std::optional<std::string>& tag);

} // namespace tira::updater
