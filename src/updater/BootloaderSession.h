#pragma once
// BootloaderSession: the commands of the mouse's bootloader in one command set.
// Every command returns the reply's status (kHcOk and the other statuses), the
// set's local failure code when the send failed or a reply disagreed with what was
// sent, or 0 when the reply could not be read.

#include <cstdint>
#include <span>

#include "updater/BootloaderProtocol.h"
#include "updater/UpdaterHidLink.h"

namespace tira::updater {

inline constexpr std::uint32_t kVerifyPauseMs = 30;
inline constexpr int kMaxRewrites = 5;

class BootloaderSession {
public:
    BootloaderSession(UpdaterHidLink& link, const CommandSet& set) : link_(link), set_(set) {}

    const CommandSet& commandSet() const { return set_; }

    // Sends `firstBlock` (the image's first 1024 bytes) and expects it back.
    std::uint8_t echo(const Block& firstBlock);
    // The 48-byte information block is copied out whenever the reply was read.
    std::uint8_t getInfo(BootloaderInfo& info);
    std::uint8_t start(std::uint8_t blockCount, std::uint32_t imageSum);
    std::uint8_t writeBlock(std::uint8_t number, const Block& block);
    // The bootloader's 16-bit sum of a stored block; `sum` is set only on status 1.
    std::uint8_t readBlockSum(std::uint8_t number, std::uint16_t& sum);
    std::uint8_t complete();

    // Reads a written block back and compares sums. On a mismatch the block is
    // written again, up to five times, and each rewrite is read back in turn: a
    // block only counts as verified when the bootloader's sum matches ours.
    // Returns 1 when verified, 0 when a read-back failed, else the local failure.
    std::uint8_t verifyBlock(std::uint8_t number, const Block& block);

private:
    // Send, pause, read the reply on `replyId`: the reply's status, the set's local
    // failure when the send failed, 0 when the read did.
    std::uint8_t exchange(std::span<const std::uint8_t> request, std::uint32_t pauseMs, std::span<std::uint8_t> reply,
                          std::uint8_t replyId, bool& replied);

    UpdaterHidLink& link_;
    CommandSet set_;
};

// The vendor and product the information block names (bytes 4-5 and 6-7).
std::uint16_t infoVendorId(const BootloaderInfo& info);
std::uint16_t infoProductId(const BootloaderInfo& info);

} // namespace tira::updater
