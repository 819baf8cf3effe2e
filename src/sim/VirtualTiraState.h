#pragma once
// What the virtual TIRA remembers, and the text file it keeps it in so that
// several processes (the programs, tiractl, tests) share one mouse:
//   "tira-virtual-mouse 1", then one "key value" line per field; byte fields in
//   hexadecimal; the flash last, because its size is checked against its count.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "profiles/ProfileImage.h"
#include "updater/BootloaderProtocol.h"
#include "updater/UpdaterSettings.h"

namespace tira::sim {

enum class VirtualMode : std::uint8_t { Normal, Bootloader };

// The bootloader's side of an update: what start announced and what was written.
struct VirtualFlash {
    bool started = false; // a start command was accepted since the bootloader came up
    std::uint8_t announcedCount = 0;
    std::uint32_t announcedSum = 0;
    std::vector<std::uint8_t> bytes;   // announcedCount blocks of 1024 bytes
    std::vector<std::uint8_t> written; // one flag per block

    friend bool operator==(const VirtualFlash&, const VirtualFlash&) = default;
};

struct VirtualTiraState {
    bool plugged = true;
    std::uint32_t plugCount = 1;         // each plug-in is a new device instance with its own paths
    std::uint16_t firmwareVersion = 124; // x 100
    std::uint8_t activeProfile = 0;
    std::uint8_t storedLiftOff = 12;
    std::uint8_t testedLiftOff = 0; // 0 while no value is being tried
    std::uint8_t surfaceQuality = 180;
    std::array<ProfileImage, kProfileCount> images{};

    // The controller the mouse carries; "L100" makes its bootloader speak the 0x50
    // command set, any other tag the 0x80 set.
    std::string controllerTag = "F103";
    VirtualMode mode = VirtualMode::Normal;
    // False from the moment the bootloader starts taking an image until an image
    // completes: a mouse without intact firmware comes up in its bootloader.
    bool firmwareIntact = true;
    // Whether the bootloader answers the controller tag read (report 0x50).
    bool bootloaderTagReadable = true;
    // What the firmware wants in bytes 4-7 of the enter-bootloader command.
    updater::BootloaderRequest bootloaderRequest = updater::DefaultBootloaderRequest();
    VirtualFlash flash;

    friend bool operator==(const VirtualTiraState&, const VirtualTiraState&) = default;
};

// The state as the file's text, and back; nullopt with the reason when the text
// is not one.
std::string SerializeVirtualTiraState(const VirtualTiraState& state);
std::optional<VirtualTiraState> ParseVirtualTiraState(const std::string& text, std::string* error = nullptr);
// The file, written atomically and read whole; failures name the file.
bool SaveVirtualTiraState(const std::filesystem::path& path, const VirtualTiraState& state,
                          std::string* error = nullptr);
std::optional<VirtualTiraState> LoadVirtualTiraState(const std::filesystem::path& path, std::string* error = nullptr);

} // namespace tira::sim
