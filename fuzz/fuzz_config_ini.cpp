// The config.ini reader on arbitrary bytes: it must never read past the data,
// values stay within the 259-character buffer, and no name it yields makes a
// firmware path that leaves the program folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "updater/ConfigIni.h"
#include "updater/FirmwarePackage.h"

namespace {

std::size_t characters(const std::string& text) {
    std::size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    const std::string version = tira::updater::readIniString(file, "Firmware", "Version");
    const std::string name = tira::updater::readIniString(file, "Firmware", "Name");
    if (characters(version) > tira::updater::kIniValueBuffer - 1) std::abort();
    if (characters(name) > tira::updater::kIniValueBuffer - 1) std::abort();
    (void)tira::updater::namePassesVersionCheck(name, version);
    const std::filesystem::path folder = "/program/folder";
    if (const auto path = tira::updater::packageFilePath(folder, name)) {
        const auto relative = path->lexically_relative(folder);
        if (relative.empty() || *relative.begin() == ".." || path->lexically_normal() != *path) std::abort();
    }
    return 0;
}
