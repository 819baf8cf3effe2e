/*
 * Reads the one BMP layout the skin uses straight into Format_RGB32 images: uncompressed 24-bit
 * pixels after a 40-byte info header, lying entirely inside the file. readBmp24Layout checks the
 * header and derives a Bmp24Layout. decodeBmp24Band then converts any rectangle from the bytes
 * that bandStart and bandLength locate, and decodeBmp24 applies it to a whole file held in memory.
 * readBmp24 pulls the rows through a callback in bands of about 64 KiB. Input that does not fit
 * gives a null image.
 */
#include "skinkit/BmpImage.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "io/ByteOrder.h"

namespace tira::skinkit {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
static_assert(kBmp24HeaderSize == kFileHeaderSize + kInfoHeaderSize);
// Larger pictures are not the skin's; the general reader applies its own limits to them.
constexpr std::int32_t kLargestSide = 16384;

// The row of the file that holds the picture's row `row` (and the other way round).
std::size_t storedRow(const Bmp24Layout& layout, int row) {
    // Flips the index for bottom-up files: with height 10, picture row 0 is stored row 9, and row
    // 9 is stored row 0.
    return static_cast<std::size_t>(layout.bottomUp ? layout.height - 1 - row : row);
}

void convertRow(const std::uint8_t* pixel, QRgb* target, int width) {
    // Pixels are stored as blue, green, red; qRgb puts them in order and sets full alpha.
    for (int x = 0; x < width; ++x, pixel += 3) target[x] = qRgb(pixel[2], pixel[1], pixel[0]);
}

// As the general reader does: a resolution of 0 leaves the image's default.
void setResolution(QImage& image, const Bmp24Layout& layout) {
    if (layout.dotsPerMeterX > 0) image.setDotsPerMeterX(layout.dotsPerMeterX);
    if (layout.dotsPerMeterY > 0) image.setDotsPerMeterY(layout.dotsPerMeterY);
}

// About the size of the rows a whole picture is read in.
constexpr std::size_t kBandBytes = 64 * 1024;

} // namespace

std::size_t Bmp24Layout::bandStart(const QRect& area) const {
    // In a bottom-up file the area's bottom row is stored first. With height 100 and area rows
    // 10-19, storedRow(19) = 80, so the band holds stored rows 80-89.
    const int first = bottomUp ? area.bottom() : area.top();
    return pixelOffset + storedRow(*this, first) * stride;
}

std::size_t Bmp24Layout::bandLength(const QRect& area) const {
    return static_cast<std::size_t>(area.height()) * stride;
}

std::optional<Bmp24Layout> readBmp24Layout(std::span<const std::uint8_t> header, std::uint64_t fileSize) {
    if (header.size() < kBmp24HeaderSize || header[0] != 'B' || header[1] != 'M') return std::nullopt;
    // The offsets follow the BMP file and info headers: pixel offset at 10, info header size at
    // 14, then width, height, planes, bit count, compression and the two resolutions.
    const std::uint32_t headerSize = io::get32(header, 14);
    const auto width = static_cast<std::int32_t>(io::get32(header, 18));
    const auto height = static_cast<std::int32_t>(io::get32(header, 22));
    const std::uint16_t planes = io::get16(header, 26);
    const std::uint16_t bitsPerPixel = io::get16(header, 28);
    const std::uint32_t compression = io::get32(header, 30);
    if (headerSize != kInfoHeaderSize || planes != 1 || bitsPerPixel != 24 || compression != 0) return std::nullopt;
    // A negative height marks a top-down file and is accepted down to -16384. A zero height, or a
    // side larger than 16384, is refused.
    if (width <= 0 || width > kLargestSide || height == 0 || height < -kLargestSide || height > kLargestSide) {
        return std::nullopt;
    }
    Bmp24Layout layout;
    layout.width = width;
    layout.height = std::abs(height);
    layout.bottomUp = height > 0;
    layout.pixelOffset = io::get32(header, 10);
    // Rows are rounded up to a multiple of four bytes: width 5 needs 15 bytes, padded to 16.
    layout.stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    layout.dotsPerMeterX = static_cast<std::int32_t>(io::get32(header, 38));
    layout.dotsPerMeterY = static_cast<std::int32_t>(io::get32(header, 42));
    // Only whole pictures: for a short file the general reader decides what to show.
    if (layout.pixelOffset < kBmp24HeaderSize || layout.pixelOffset > fileSize ||
        (fileSize - layout.pixelOffset) / layout.stride < static_cast<std::uint64_t>(layout.height)) {
        // Reached when the pixels start inside the header or past the end of the file, or when
        // fewer than `height` whole rows follow them. Dividing rather than multiplying stride by
        // height keeps this check from overflowing.
        return std::nullopt;
    }
    return layout;
}

QImage decodeBmp24Band(const Bmp24Layout& layout, std::span<const std::uint8_t> band, const QRect& area) {
    if (area.isEmpty() || !QRect(0, 0, layout.width, layout.height).contains(area) ||
        band.size() < layout.bandLength(area)) {
        return {};
    }
    QImage image(area.size(), QImage::Format_RGB32);
    if (image.isNull()) return {};
    // `first` is the lowest stored row in the band, matching bandStart, so each picture row's
    // position in the band is its stored row minus `first`.
    const std::size_t first = storedRow(layout, layout.bottomUp ? area.bottom() : area.top());
    for (int y = 0; y < area.height(); ++y) {
        const std::size_t inBand = storedRow(layout, area.top() + y) - first;
        const std::uint8_t* pixel = band.data() + inBand * layout.stride + static_cast<std::size_t>(area.left()) * 3;
        convertRow(pixel, reinterpret_cast<QRgb*>(image.scanLine(y)), area.width());
    }
    setResolution(image, layout);
    return image;
}

QImage decodeBmp24(std::span<const std::uint8_t> data) {
    const std::optional<Bmp24Layout> layout = readBmp24Layout(data, data.size());
    if (!layout) return {};
    const QRect whole(0, 0, layout->width, layout->height);
    // For the whole picture, bandStart is pixelOffset, which readBmp24Layout has checked lies
    // within the data.
    return decodeBmp24Band(*layout, data.subspan(layout->bandStart(whole)), whole);
}

QImage readBmp24(const Bmp24Layout& layout, const std::function<bool(std::span<std::uint8_t>)>& read) {
    QImage image(layout.width, layout.height, QImage::Format_RGB32);
    if (image.isNull()) return {};
    // Each band holds at least one row. Width 100 gives stride 300 and 218 rows per band; width
    // 16384 gives stride 49152 and a single row.
    const int bandRows = static_cast<int>(std::max<std::size_t>(1, kBandBytes / layout.stride));
    std::vector<std::uint8_t> band(static_cast<std::size_t>(bandRows) * layout.stride);
    for (int stored = 0; stored < layout.height; stored += bandRows) {
        // The last band may be shorter, and only its rows' bytes are requested.
        const int rows = std::min(bandRows, layout.height - stored);
        const std::span<std::uint8_t> bytes(band.data(), static_cast<std::size_t>(rows) * layout.stride);
        if (!read(bytes)) return {};
        for (int r = 0; r < rows; ++r) {
            // Rows arrive in file order, so each is placed at the picture row that storedRow maps
            // it to.
            const auto y = static_cast<int>(storedRow(layout, stored + r));
            convertRow(bytes.data() + static_cast<std::size_t>(r) * layout.stride,
                       reinterpret_cast<QRgb*>(image.scanLine(y)), layout.width);
        }
    }
    setResolution(image, layout);
    return image;
}

} // namespace tira::skinkit
