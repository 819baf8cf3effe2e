// Writes the sample firmware packages for the virtual TIRA, as samples/firmware
// holds them:  tira_make_firmware_samples OUTPUT_FOLDER
// creates OUTPUT_FOLDER/long and OUTPUT_FOLDER/short, each with config.ini and the
// firmware file it names. The images are made-up firmware: a byte pattern stamped
// with the version marker the virtual mouse reads after an update.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "io/FileIo.h"
#include "sim/VirtualFirmware.h"
#include "updater/FirmwareFile.h"
#include "wire/TiraWire.h"

namespace {

using namespace tira;
using namespace tira::updater;

std::vector<std::uint8_t> image(std::size_t length, std::uint8_t seed, std::uint16_t version) {
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7 + i / 251);
    sim::stampVirtualImageVersion(bytes, version);
    return bytes;
}

std::uint32_t byteSum(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t sum = 0;
    for (std::uint8_t b : bytes) sum += b;
    return sum;
}

bool writePackage(const std::filesystem::path& folder, const std::string& versionText, const FirmwareFileHeader& header,
                  const std::vector<std::uint8_t>& first, const std::vector<std::uint8_t>& second) {
    const std::string name = "TIRA_FW_" + versionText + ".fub";
    const std::string config = "[Firmware]\r\nVersion=" + versionText + "\r\nName=" + name + "\r\n";
    const std::vector<std::uint8_t> file = writeFirmwareFile(header, first, second);
    for (const io::FileResult& result :
         {io::writeFileAtomically(folder / "config.ini",
                                  {reinterpret_cast<const std::uint8_t*>(config.data()), config.size()}),
          io::writeFileAtomically(folder / name, file)}) {
        if (!result) {
            std::fprintf(stderr, "tira_make_firmware_samples: %s\n", result.message.c_str());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tira_make_firmware_samples OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];

    // Two images, one per controller, behind a 68-byte header.
    const std::vector<std::uint8_t> f103 = image(9000, 1, 312);
    const std::vector<std::uint8_t> l100 = image(6500, 2, 312);
    FirmwareFileHeader longHeader;
    longHeader.headerSize = kLongHeaderSize;
    longHeader.firstLength = static_cast<std::uint32_t>(f103.size());
    longHeader.firstSum = byteSum(f103);
    longHeader.firstTag = "F103";
    longHeader.secondLength = static_cast<std::uint32_t>(l100.size());
    longHeader.secondSum = byteSum(l100);
    longHeader.secondTag = "L100";
    longHeader.vendorId = wire::kTiraVendorId;
    longHeader.productId = wire::kTiraProductId;
    longHeader.firmwareVersion = 312;
    longHeader.description = u"VIRTUAL TIRA";

    // One image for the first controller behind a 40-byte header.
    const std::vector<std::uint8_t> only = image(7000, 3, 128);
    FirmwareFileHeader shortHeader;
    shortHeader.headerSize = kShortHeaderSize;
    shortHeader.firstLength = static_cast<std::uint32_t>(only.size());
    shortHeader.firstSum = byteSum(only);
    shortHeader.vendorId = wire::kTiraVendorId;
    shortHeader.productId = wire::kTiraProductId;
    shortHeader.firmwareVersion = 128;
    shortHeader.description = u"VIRTUAL TIRA";

    const bool written = writePackage(out / "long", "3.12", longHeader, f103, l100) &&
                         writePackage(out / "short", "1.28", shortHeader, only, {});
    return written ? 0 : 1;
}
