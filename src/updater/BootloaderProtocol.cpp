/*
 * Reduces an exchange's outcome to the one status byte that every updater command returns. It also
 * gives the log names of statuses, picks a bootloader command set from a controller tag, turns a
 * tag's bytes into text and sums a data block.
 */
#include "updater/BootloaderProtocol.h"

namespace tira::updater {

std::uint8_t commandStatus(wire::ExchangeResult result, std::span<const std::uint8_t> reply,
                           std::uint8_t localFailure) {
    switch (result) {
    case wire::ExchangeResult::NotSent: return localFailure;
    case wire::ExchangeResult::NotRead: return kReadFailed;
    case wire::ExchangeResult::Replied: break;
    }
    // NotSent and NotRead have already returned, so the status is taken from the reply buffer only
    // once a reply was actually read.
    return reply[wire::kStatusByte];
}

const char* statusLogName(std::uint8_t status) {
    // Kept verbatim, the trailing blank included: log readers search for these names.
    switch (status) {
    case kHcOk: return "HC_OK";
    case kHcInvalidData: return "HC_INVALID_DATA";
    case kHcNotReady: return "HC_NOT_READY";
    case kHcErrorUnknown: return "HC_ERROR_UNKNOWN "; // the trailing blank is part of the line
    default: return nullptr;
    }
}

const CommandSet& commandSetForTag(const std::optional<std::string>& tag) {
    return tag && *tag == kTag50Set ? kCommandSet50 : kCommandSet80;
}

std::string tagText(const std::uint8_t* fourBytes) {
    std::string text;
    // The loop stops after kTagSize bytes or at the first zero byte, so the bytes 'A', 'B', 0, 'C'
    // give "AB".
    for (std::size_t i = 0; i < kTagSize && fourBytes[i] != 0; ++i) text += static_cast<char>(fourBytes[i]);
    return text;
}

std::uint16_t blockSum16(const Block& block) {
    std::uint32_t sum = 0;
    for (std::uint8_t byte : block) sum += byte;
    // A 1024-byte block sums to at most 261120 (0x3FC00), which fits in 32 bits; the mask keeps
    // 0xFC00 of it.
    return static_cast<std::uint16_t>(sum & 0xFFFF);
}

} // namespace tira::updater
