#pragma once
// Settings-image report 0x61: one half of a profile's 2048-byte settings image on
// its way into the mouse, in a data report:
//   byte 1    0x08, the write-settings-image command
//   byte 5    the profile's index on the mouse
//   byte 6    which half: 0 for image bytes 0-1023, 1 for 1024-2047
//   16-1039   the half's bytes
// The program builds it; the virtual mouse reads it back with the parser.

#include <cstdint>
#include <optional>
#include <span>

#include "profiles/ProfileImage.h"
#include "wire/TiraWire.h"

namespace tira::device {

inline constexpr std::uint8_t kSettingsImageReportId = 0x61;
inline constexpr std::uint8_t kWriteSettingsImage = 0x08;
inline constexpr std::size_t kImageIndexByte = wire::kArgumentByte;
inline constexpr std::size_t kImageHalfByte = 6;
using SettingsImageReport = wire::DataReport;
static_assert(profiles::kImageHalfSize == wire::kDataSize);

// The report for half 0 or half 1 (any other value counts as 1) of a profile's image.
SettingsImageReport buildSettingsImageReport(const profiles::ProfileImage& image, std::uint8_t profileIndex, int half);

// A settings-image report as the mouse reads it. The index and half are as sent:
// whether the mouse has such a profile is the mouse's business.
struct SettingsImageHalf {
    std::uint8_t profileIndex = 0;
    std::uint8_t half = 0;
    std::span<const std::uint8_t, profiles::kImageHalfSize> bytes;
};
// Nullopt unless `report` is a whole data report carrying the write command.
std::optional<SettingsImageHalf> parseSettingsImageReport(std::span<const std::uint8_t> report);

} // namespace tira::device
