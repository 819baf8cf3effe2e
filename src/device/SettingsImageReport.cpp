/*
 * Builds and parses the write-settings-image data report. The builder zero-fills the report, sets
 * the report id, command, profile index and half byte, then copies one image half into the data
 * area. The parser checks only the size and command, and returns a view into the caller's buffer,
 * so that buffer must outlive the result.
 */
#include "device/SettingsImageReport.h"

#include <algorithm>

namespace tira::device {

SettingsImageReport buildSettingsImageReport(const profiles::ProfileImage& image, std::uint8_t profileIndex, int half) {
    SettingsImageReport report{};
    report[0] = kSettingsImageReportId;
    report[wire::kCommandByte] = kWriteSettingsImage;
    report[kImageIndexByte] = profileIndex;
    report[kImageHalfByte] = static_cast<std::uint8_t>(half == 0 ? 0 : 1);
    // Half 1 starts kImageHalfSize bytes into the image.
    const std::size_t from = half == 0 ? 0 : profiles::kImageHalfSize;
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(from), profiles::kImageHalfSize,
                report.begin() + static_cast<std::ptrdiff_t>(wire::kDataOffset));
    return report;
}

std::optional<SettingsImageHalf> parseSettingsImageReport(std::span<const std::uint8_t> report) {
    if (report.size() != wire::kDataReportSize || report[wire::kCommandByte] != kWriteSettingsImage)
        return std::nullopt;
    return SettingsImageHalf{report[kImageIndexByte], report[kImageHalfByte],
                             report.subspan(wire::kDataOffset).first<profiles::kImageHalfSize>()};
}

} // namespace tira::device
