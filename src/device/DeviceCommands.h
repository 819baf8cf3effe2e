#pragma once
// Every request the configuration program makes of the mouse. Each sends a command
// report, waits the time that belongs to the command, then polls for the reply.

#include <array>
#include <cstdint>

#include "device/MouseLink.h"
#include "profiles/Profile.h"

namespace tira {

enum class DeviceResult : std::uint8_t {
    Done = 1,
    MacrosTooLong = 2, // only WriteProfileImage: nothing was sent
    Failed = 3,
};

// Command numbers (byte 1), sub-commands (byte 2) and the pauses the mouse needs.
namespace commands {
inline constexpr std::uint8_t kFirmwareVersion = 0x02;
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

// Byte offsets in the command report and its reply.
inline constexpr std::size_t kCommandByte = 1;
inline constexpr std::size_t kSubCommandByte = 2;
inline constexpr std::size_t kArgumentByte = 5;
inline constexpr std::size_t kStatusByte = 1;
inline constexpr std::size_t kReplyData = 16;
inline constexpr std::size_t kFirmwareExtra = 22;
inline constexpr std::size_t kFirmwareExtraSize = 12;
} // namespace commands

// The command report for a command, sub-command and argument.
CommandReport BuildCommandReport(std::uint8_t command, std::uint8_t subCommand, std::uint8_t argument);

struct FirmwareVersionRecord {
    std::uint16_t version = 0;                                      // version x 100
    std::array<std::uint8_t, commands::kFirmwareExtraSize> extra{}; // reply bytes 22-33, carried, never shown
};

// Outputs are written only on success.
DeviceResult ReadFirmwareVersion(MouseLink& link, FirmwareVersionRecord& out);
DeviceResult ReadActiveProfile(MouseLink& link, std::uint8_t& index); // fails for an index above 4
DeviceResult ActivateProfile(MouseLink& link, std::uint8_t index);
DeviceResult WriteProfileImage(MouseLink& link, const Profile& profile);
DeviceResult StartSurfaceAnalysis(MouseLink& link);
DeviceResult ReadSurfaceQuality(MouseLink& link, std::uint8_t& quality);
DeviceResult TestLiftOffDistance(MouseLink& link, std::uint8_t value);
DeviceResult SaveLiftOffDistance(MouseLink& link, std::uint8_t value);

// The lift-off distance the sensor page sends: its setting held to 6-31.
std::uint8_t ClampLiftOffForDevice(int value);

// The quality level 0-10 the sensor page shows for a surface reading:
// 0-1 → 0, 2-10 → 1, then one level per five counts, 51 and more → 10.
int SurfaceQualityLevel(std::uint8_t reading);

// A version in hundredths as the program shows it ("%.2f"); "-.--" when unknown.
std::string FirmwareVersionText(std::uint16_t hundredths);
inline constexpr const char* kUnknownVersionText = "-.--";

} // namespace tira
