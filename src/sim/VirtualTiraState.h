#pragma once
// What the virtual TIRA remembers, and the text file it keeps it in so that
// several processes (the programs, tiractl, tests) share one mouse:
//   "tira-virtual-mouse 1", then one "key value" line per field; byte fields in
//   hexadecimal; the faults still to come one line each ("fault set 3 23": the third
//   set report from now fails with error 23); the flash last, because its size is
//   checked against its count. Fields that are missing keep their defaults.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "profiles/ProfileImage.h"
#include "sim/FaultPlan.h"
#include "updater/BootloaderProtocol.h"
#include "updater/UpdaterSettings.h"

namespace tira::sim {

enum class VirtualMode : std::uint8_t { Normal, Bootloader };

// How long the mouse takes to leave the bus and come back when it restarts. A
// restart whose arrival time is kNeverMs never ends (a mouse that does not re-enumerate).
struct RestartTimes {
    static constexpr std::uint32_t kNeverMs = UINT32_MAX;
    std::uint32_t leaveMs = 100;              // after the request, before the device disappears
    std::uint32_t bootloaderArrivalMs = 2000; // gone until the bootloader enumerates
    std::uint32_t normalArrivalMs = 3000;     // after a completed image, until the firmware enumerates

    friend bool operator==(const RestartTimes&, const RestartTimes&) = default;
};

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
    std::array<profiles::ProfileImage, profiles::kProfileCount> images{};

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
    updater::BootloaderRequest bootloaderRequest = updater::defaultBootloaderRequest();
    VirtualFlash flash;

    // Faults asked for and not used yet, and how fast the mouse comes back from a
    // restart: kept with the mouse so that any process can ask for them.
    FaultPlan faults;
    RestartTimes restartTimes;

    friend bool operator==(const VirtualTiraState&, const VirtualTiraState&) = default;
};

// `local` with every field that `local` left as it was in `base` taken from `remote`:
// what another process changed since `base` joins what this one changed.
VirtualTiraState mergeVirtualTiraState(const VirtualTiraState& base, const VirtualTiraState& local,
                                       const VirtualTiraState& remote);

// The state as the file's text, and back; nullopt with the reason when the text
// is not one.
std::string serializeVirtualTiraState(const VirtualTiraState& state);
std::optional<VirtualTiraState> parseVirtualTiraState(const std::string& text, std::string* error = nullptr);
// The file, written atomically and read whole; failures name the file.
bool saveVirtualTiraState(const std::filesystem::path& path, const VirtualTiraState& state,
                          std::string* error = nullptr);
std::optional<VirtualTiraState> loadVirtualTiraState(const std::filesystem::path& path, std::string* error = nullptr);

} // namespace tira::sim
