#pragma once
// The skin's own picture format read the short way: every sheet of the skin is an
// uncompressed 24-bit BMP, and the general image reader converts those pixel by pixel
// through its colour machinery, which made decoding the sheets most of the program's
// start-up. This reads that one layout straight into a 32-bit image, with the pixels,
// format and resolution the general reader gives; any other file is left to it.

#include <QImage>

#include <cstdint>
#include <span>

namespace tira {

// The picture, or a null image when the data is not a complete uncompressed 24-bit BMP
// with the plain 40-byte header (then the general reader decides).
QImage DecodeBmp24(std::span<const std::uint8_t> data);

} // namespace tira
