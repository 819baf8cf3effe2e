/*
 * Runs the shared send-pause-read step over any ReportLink and opens the mouse's vendor collection
 * through a HidTransport. A command's reply buffer is touched only after its request went out, and
 * the vendor search tries matching interfaces in listed order, stopping at the first that opens.
 */
#include "wire/ReportLink.h"

#include <algorithm>

#include "wire/TiraWire.h"

namespace tira::wire {

ExchangeResult sendPauseRead(ReportLink& link, std::span<const std::uint8_t> request, std::uint32_t pauseMs,
                             std::span<std::uint8_t> reply, std::uint8_t replyId, PauseWhen when) {
    const bool sent = link.sendReport(request);
    // With Always, a failed send still waits pauseMs before NotSent is returned.
    if (sent || when == PauseWhen::Always) link.clock().sleepMs(pauseMs);
    if (!sent) return ExchangeResult::NotSent;
    std::fill(reply.begin(), reply.end(), 0);
    // reply needs at least one byte, since readReply takes the report id to read from this first
    // byte.
    reply[0] = replyId;
    return link.readReply(reply) ? ExchangeResult::Replied : ExchangeResult::NotRead;
}

VendorCollection openVendorCollection(platform::HidTransport& transport, std::uint16_t vendorId,
                                      std::uint16_t productId) {
    VendorCollection found;
    for (const platform::HidInterfaceInfo& info : transport.enumerate()) {
        found.lastExamined = info;
        if (info.vendorId != vendorId || info.productId != productId) continue;
        // The mouse also lists its pointer collection; only the vendor one speaks.
        if (info.usagePage != kTiraVendorUsagePage || info.usage != kTiraVendorUsage) continue;
        platform::HidError error;
        found.device = transport.open(info.path, error);
        if (found.device) return found;
        found.error = error;
    }
    return found;
}

} // namespace tira::wire
