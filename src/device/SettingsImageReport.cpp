#include "device/SettingsImageReport.h"

#include <algorithm>

namespace tira {

SettingsImageReport buildSettingsImageReport(const ProfileImage& image, std::uint8_t profileIndex, int half) {
    SettingsImageReport report{};
    report[0] = kSettingsImageReportId;
    report[kCommandByte] = kWriteSettingsImage;
    report[kImageIndexByte] = profileIndex;
    report[kImageHalfByte] = static_cast<std::uint8_t>(half == 0 ? 0 : 1);
    const std::size_t from = half == 0 ? 0 : kImageHalfSize;
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(from), kImageHalfSize,
                report.begin() + static_cast<std::ptrdiff_t>(kDataOffset));
    return report;
}

std::optional<SettingsImageHalf> parseSettingsImageReport(std::span<const std::uint8_t> report) {
    if (report.size() != kDataReportSize || report[kCommandByte] != kWriteSettingsImage) return std::nullopt;
    return SettingsImageHalf{report[kImageIndexByte], report[kImageHalfByte],
                             report.subspan(kDataOffset).first<kImageHalfSize>()};
}

} // namespace tira
