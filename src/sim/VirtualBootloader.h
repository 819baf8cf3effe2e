#pragma once
// The virtual TIRA's bootloader: what the mouse answers while it enumerates as
// product 0x130B. It speaks the command set its controller tag selects (0x50/0x51
// for "L100", 0x80/0x81 otherwise) and answers the controller tag read on report
// 0x50 in either set:
//   echo          data report back with the same 1024 bytes
//   information   48 bytes, vendor and product in bytes 4-7
//   start         takes the block count (1-120) and the image's 32-bit sum; the old
//                 firmware is gone from here on
//   write block   stores block number - 20 when its 16-bit sum agrees
//   read block    the 16-bit sum of a stored block in bytes 6-7 of a data report
//   complete      checks every announced block was written and that their sum is
//                 the announced one, then restarts into normal mode running the image
// Each reply is "busy" (3) until the command's processing time has passed. Block
// faults (wrong read-back sums, a corrupted write) come from the mouse's fault plan.

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "platform/HidTransport.h"

namespace tira::sim {

class VirtualTira;

class VirtualBootloader {
public:
    explicit VirtualBootloader(VirtualTira& mouse) : mouse_(mouse) {}

    platform::HidError set(std::span<const std::uint8_t> report);
    platform::HidError get(std::span<std::uint8_t> report);
    // The bootloader came up afresh: no replies are waiting.
    void reset() { replies_.clear(); }

private:
    struct Reply {
        std::vector<std::uint8_t> bytes;
        std::uint64_t readyAt = 0;
    };

    Reply& reply(std::uint8_t reportId, std::size_t size, std::uint8_t status, std::uint32_t processingMs);
    void command(std::span<const std::uint8_t> report);
    void data(std::span<const std::uint8_t> report);
    std::uint8_t storeBlock(std::span<const std::uint8_t> report);
    std::uint8_t completeImage();

    VirtualTira& mouse_;
    std::map<std::uint8_t, Reply> replies_; // by report id
};

} // namespace tira::sim
