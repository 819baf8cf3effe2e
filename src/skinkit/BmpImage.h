#pragma once
// The skin's own picture format read the short way: every sheet of the skin is an
// uncompressed 24-bit BMP, and the general image reader converts those pixel by pixel
// through its colour machinery, which made decoding the sheets most of the program's
// start-up. This reads that one layout straight into a 32-bit image, with the pixels,
// format and resolution the general reader gives; any other file is left to it. A part
// of a sheet (a control's face) is read from the rows that hold it, not the whole file.

#include <QImage>
#include <QRect>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace tira::skinkit {

// Where the pixels of an uncompressed 24-bit BMP lie in its file.
struct Bmp24Layout {
    int width = 0;
    int height = 0;
    bool bottomUp = true; // a positive height in the header stores the bottom row first
    std::size_t pixelOffset = 0;
    std::size_t stride = 0; // rows are padded to whole 32-bit words
    std::int32_t dotsPerMeterX = 0;
    std::int32_t dotsPerMeterY = 0;

    // The bytes of the file that hold the rows of `area` (which lies inside the picture):
    // where they start and how many there are.
    std::size_t bandStart(const QRect& area) const;
    std::size_t bandLength(const QRect& area) const;
};

inline constexpr std::size_t kBmp24HeaderSize = 54;

// The layout, when `header` (the file's first kBmp24HeaderSize bytes or more) starts an
// uncompressed 24-bit BMP with the plain 40-byte header whose pixels all lie within the
// file's `fileSize` bytes; otherwise the general reader decides what the file shows.
std::optional<Bmp24Layout> readBmp24Layout(std::span<const std::uint8_t> header, std::uint64_t fileSize);

// The area of the picture (inside it), from the bytes of its band (see bandStart), as
// the whole picture's copy of that area would be.
QImage decodeBmp24Band(const Bmp24Layout& layout, std::span<const std::uint8_t> band, const QRect& area);

// The whole picture from the whole file, or a null image when the data is not such a
// picture.
QImage decodeBmp24(std::span<const std::uint8_t> data);

// The whole picture from a file read a band of rows at a time, so that nothing but one
// band is held beside the picture. `read` fills the span with the file's next bytes,
// from the first pixel row on (layout.pixelOffset), and says whether it could; a failed
// read gives a null image.
QImage readBmp24(const Bmp24Layout& layout, const std::function<bool(std::span<std::uint8_t>)>& read);

} // namespace tira::skinkit
