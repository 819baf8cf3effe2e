#pragma once
// Every request the configuration program makes of the mouse. Each sends a command
// report, waits the time that belongs to the command, then polls for the reply.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "device/MouseLink.h"
#include "profiles/Profile.h"
#include "wire/TiraWire.h"

namespace tira::device {

enum class DeviceResult : std::uint8_t {
    Done = 1,
    MacrosTooLong = 2, // only writeProfileImage: nothing was sent
    Failed = 3,
};

// What a command gave: the DeviceResult callers test, and on failure why, as the
// link saw it (the HID error kind, its Windows number and what the backend said).
struct CommandResult {
    DeviceResult code = DeviceResult::Done;
    platform::HidError error; // kind None unless code is Failed

    bool done() const { return code == DeviceResult::Done; }
    int windowsError() const { return error.failed() ? platform::windowsErrorNumber(error.kind) : 0; }
    // "" when done; otherwise the reason for a message, "the mouse stayed busy (31)".
    std::string reason() const;

    friend bool operator==(const CommandResult& result, DeviceResult expected) { return result.code == expected; }
};
std::ostream& operator<<(std::ostream& out, const CommandResult& result);

// Command numbers (byte 1), sub-commands (byte 2) and the pauses the mouse needs.
// The firmware version command is the wire's kReadFirmwareVersion, shared with the updater.
namespace commands {
inline constexpr std::uint8_t kActiveProfile = 0x03;
inline constexpr std::uint8_t kActivateProfile = 0x04;
inline constexpr std::uint8_t kSurface = 0x05;
inline constexpr std::uint8_t kSurfaceStart = 0x01;
inline constexpr std::uint8_t kSurfaceRead = 0x02;
inline constexpr std::uint8_t kLiftOff = 0x06;
inline constexpr std::uint8_t kLiftOffTest = 0x01;
inline constexpr std::uint8_t kLiftOffSave = 0x02;

inline constexpr std::uint32_t kFirmwareVersionWaitMs = 50;
inline constexpr std::uint32_t kActiveProfileWaitMs = 10;
inline constexpr std::uint32_t kActivateWaitMs = 1500;
inline constexpr std::uint32_t kImageHalfWaitMs = 60;
inline constexpr std::uint32_t kSurfaceWaitMs = 10;
inline constexpr std::uint32_t kLiftOffTestWaitMs = 20;
inline constexpr std::uint32_t kLiftOffSaveWaitMs = 200;

// The version reply's build tag: reply bytes 22-33, carried, never shown.
inline constexpr std::size_t kFirmwareExtra = 22;
inline constexpr std::size_t kFirmwareExtraSize = 12;
} // namespace commands

struct FirmwareVersionRecord {
    std::uint16_t version = 0;                                      // version x 100
    std::array<std::uint8_t, commands::kFirmwareExtraSize> extra{}; // reply bytes 22-33, carried, never shown
};

// Outputs are written only on success.
CommandResult readFirmwareVersion(MouseLink& link, FirmwareVersionRecord& out);
CommandResult readActiveProfile(MouseLink& link, std::uint8_t& index); // fails for an index above 4
CommandResult activateProfile(MouseLink& link, std::uint8_t index);
CommandResult writeProfileImage(MouseLink& link, const profiles::Profile& profile);
CommandResult startSurfaceAnalysis(MouseLink& link);
CommandResult readSurfaceQuality(MouseLink& link, std::uint8_t& quality);
CommandResult testLiftOffDistance(MouseLink& link, std::uint8_t value);
CommandResult saveLiftOffDistance(MouseLink& link, std::uint8_t value);

// The lift-off distance the sensor page sends: its setting held to 6-31.
std::uint8_t clampLiftOffForDevice(int value);

// The quality level 0-10 the sensor page shows for a surface reading:
// 0-1 → 0, 2-10 → 1, then one level per five counts, 51 and more → 10.
int surfaceQualityLevel(std::uint8_t reading);

} // namespace tira::device
