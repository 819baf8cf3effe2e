// The firmware file parser on arbitrary bytes: it must never read past the data,
// a refused file must leave the package as it was, and an accepted one must hold
// whole zero-filled blocks whose sums agree with the header.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "updater/FirmwarePackage.h"

namespace {

void checkImage(const tira::updater::FirmwareImage& image) {
    using tira::updater::kBlockSize;
    if (image.blockCount > tira::updater::kMaxBlocks) std::abort();
    if (image.bytes.size() != image.blockCount * kBlockSize) std::abort();
    if (image.length > image.bytes.size() || image.bytes.size() - image.length >= kBlockSize) std::abort();
    if (!std::all_of(image.bytes.begin() + image.length, image.bytes.end(), [](std::uint8_t b) { return b == 0; })) {
        std::abort();
    }
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < image.blockCount; ++i) {
        for (std::uint8_t byte : image.block(i)) sum += byte;
    }
    if (sum != image.computedSum || sum != image.storedSum) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tira::updater::FirmwarePackage package;
    package.name = "fw_1.27.fub";
    const tira::updater::FirmwarePackage before = package;
    const auto error = tira::updater::parseFirmwareFile({data, size}, package);
    if (error != tira::updater::PackageError::None) {
        if (!(package == before)) std::abort();
        return 0;
    }
    if (package.name != before.name) std::abort();
    if (package.headerSize != 40 && package.headerSize != 68) std::abort();
    checkImage(package.first);
    checkImage(package.second);
    if (package.first.length + package.second.length + package.headerSize > size) std::abort();
    const auto& selected = tira::updater::selectImage(package, package.second.tag);
    if (&selected != &package.second) std::abort();
    return 0;
}
