#pragma once
// What the two links to the mouse have in common. The configuration program's
// MouseLink and the updater's UpdaterHidLink move reports by different retry rules,
// each named in its own link; both find the mouse's vendor collection the same way,
// and every command on either is the same three steps: send, pause, read.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/Clock.h"
#include "platform/HidTransport.h"

namespace tira::wire {

class ReportLink {
public:
    virtual ~ReportLink() = default;
    // Sends one report (report[0] is its id) by the link's retry rules.
    virtual bool sendReport(std::span<const std::uint8_t> report) = 0;
    // Reads the reply on report buffer[0] into `buffer` by the link's polling rules.
    virtual bool readReply(std::span<std::uint8_t> buffer) = 0;
    // The clock every pause of the link and its commands goes through.
    virtual platform::Clock& clock() = 0;
};

// Whether a command's pause follows a failed send too: some commands of the mouse
// need the time even when the report did not go out.
enum class PauseWhen { AfterSuccessfulSend, Always };

enum class ExchangeResult {
    NotSent, // the send failed; nothing was read
    NotRead, // the send worked, the reply could not be read
    Replied, // `reply` holds the reply
};

// Sends `request`, pauses `pauseMs`, then reads the reply into `reply`, which is
// first cleared to zeros behind `replyId`.
ExchangeResult sendPauseRead(ReportLink& link, std::span<const std::uint8_t> request, std::uint32_t pauseMs,
                             std::span<std::uint8_t> reply, std::uint8_t replyId,
                             PauseWhen when = PauseWhen::AfterSuccessfulSend);

// The first interface with these ids on the mouse's vendor collection (usage page
// 0xFF01, usage 2), in the order the system lists them, opened.
struct VendorCollection {
    std::unique_ptr<platform::HidDevice> device;            // null when none could be opened
    platform::HidError error;                               // what the last failed open reported; ok when none failed
    std::optional<platform::HidInterfaceInfo> lastExamined; // the interface looked at last, if any was listed
};
VendorCollection openVendorCollection(platform::HidTransport& transport, std::uint16_t vendorId,
                                      std::uint16_t productId);

} // namespace tira::wire
