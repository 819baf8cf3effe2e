#include "updater/BootloaderProtocol.h"

namespace tira::updater {

const char* StatusLogName(std::uint8_t status) {
    switch (status) {
    case kHcOk: return "HC_OK";
    case kHcInvalidData: return "HC_INVALID_DATA";
    case kHcNotReady: return "HC_NOT_READY";
    case kHcErrorUnknown: return "HC_ERROR_UNKNOWN "; // the trailing blank is part of the line
    default: return nullptr;
    }
}

const CommandSet& CommandSetForTag(const std::optional<std::string>& tag) {
    return tag && *tag == kTag50Set ? kCommandSet50 : kCommandSet80;
}

std::string TagText(const std::uint8_t* fourBytes) {
    std::string text;
    for (std::size_t i = 0; i < kTagSize && fourBytes[i] != 0; ++i) text += static_cast<char>(fourBytes[i]);
    return text;
}

ShortReport ShortCommand(std::uint8_t reportId, std::uint8_t code) {
    ShortReport report{};
    report[0] = reportId;
    report[kCommandByte] = code;
    return report;
}

std::uint16_t BlockSum16(const Block& block) {
    std::uint32_t sum = 0;
    for (std::uint8_t byte : block) sum += byte;
    return static_cast<std::uint16_t>(sum & 0xFFFF);
}

} // namespace tira::updater
