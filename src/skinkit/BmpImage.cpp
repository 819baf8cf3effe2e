#include "skinkit/BmpImage.h"

#include <cstdlib>
#include <limits>

#include "io/ByteOrder.h"

namespace tira {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
// Larger pictures are not the skin's; the general reader applies its own limits to them.
constexpr std::int32_t kLargestSide = 16384;

} // namespace

QImage DecodeBmp24(std::span<const std::uint8_t> data) {
    if (data.size() < kFileHeaderSize + kInfoHeaderSize || data[0] != 'B' || data[1] != 'M') return {};
    const std::uint32_t pixelOffset = Get32(data, 10);
    const std::uint32_t headerSize = Get32(data, 14);
    const auto width = static_cast<std::int32_t>(Get32(data, 18));
    const auto height = static_cast<std::int32_t>(Get32(data, 22));
    const std::uint16_t planes = Get16(data, 26);
    const std::uint16_t bitsPerPixel = Get16(data, 28);
    const std::uint32_t compression = Get32(data, 30);
    const auto dotsPerMeterX = static_cast<std::int32_t>(Get32(data, 38));
    const auto dotsPerMeterY = static_cast<std::int32_t>(Get32(data, 42));
    if (headerSize != kInfoHeaderSize || planes != 1 || bitsPerPixel != 24 || compression != 0) return {};
    if (width <= 0 || width > kLargestSide || height == 0 || height < -kLargestSide || height > kLargestSide) return {};
    // A positive height stores the bottom row first.
    const bool bottomUp = height > 0;
    const int rows = std::abs(height);
    // Rows are padded to whole 32-bit words.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    if (pixelOffset < kFileHeaderSize + kInfoHeaderSize || pixelOffset > data.size() ||
        (data.size() - pixelOffset) / stride < static_cast<std::size_t>(rows)) {
        return {};
    }

    QImage image(width, rows, QImage::Format_RGB32);
    if (image.isNull()) return {};
    const std::uint8_t* source = data.data() + pixelOffset;
    for (int row = 0; row < rows; ++row, source += stride) {
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(bottomUp ? rows - 1 - row : row));
        const std::uint8_t* pixel = source;
        for (int x = 0; x < width; ++x, pixel += 3) target[x] = qRgb(pixel[2], pixel[1], pixel[0]);
    }
    // As the general reader does: a resolution of 0 leaves the image's default.
    if (dotsPerMeterX > 0) image.setDotsPerMeterX(dotsPerMeterX);
    if (dotsPerMeterY > 0) image.setDotsPerMeterY(dotsPerMeterY);
    return image;
}

} // namespace tira
