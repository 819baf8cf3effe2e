#pragma once
// The updater's own link to the mouse: one open HID handle at a time, shared by
// the window's thread and the update worker (which never use it at once), with the
// updater's transfer rules:
//  - a send that fails with one of the transient errors (21, 23, 29, 87, 1627) is
//    sent up to three more times from a kept copy, 50 ms after each failed retry
//    (retryTransient);
//  - a reply with status 1 is taken; a busy reply (3 or 4) is polled up to five more
//    times with pauses of 0, 100, 200, 300 and 400 ms (about one second in all);
//    any other status is left for the caller (pollWhileBusy);
//  - a read that fails with a transient error is retried like a send.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/Clock.h"
#include "platform/HidTransport.h"
#include "wire/ReportLink.h"

namespace tira::updater {

inline constexpr int kTransferRetries = 3;
inline constexpr std::uint32_t kTransferRetryPauseMs = 50;
inline constexpr int kBusyPolls = 5;
inline constexpr std::uint32_t kBusyPollPauseStepMs = 100; // poll n (from 1) is followed by (n - 1) x 100 ms

class UpdaterHidLink final : public wire::ReportLink {
public:
    UpdaterHidLink(platform::HidTransport& transport, platform::Clock& clock) : transport_(transport), clock_(clock) {}

    // Drops any handle held, then opens the first interface with these ids and the
    // mouse's vendor collection (usage page 0xFF01, usage 2).
    bool open(std::uint16_t vendorId, std::uint16_t productId);
    void release() { device_.reset(); }
    bool isOpen() const { return device_ != nullptr; }

    // `report` starts with the report id; its size is the report length.
    bool sendReport(std::span<const std::uint8_t> report) override;
    // `buffer` holds the report id and zeros; on success it holds the reply.
    bool readReply(std::span<std::uint8_t> buffer) override;
    platform::Clock& clock() override { return clock_; }

    // What the last open, send or read saw: its error, or none when it worked.
    const platform::HidError& lastError() const { return lastError_; }

private:
    platform::HidError retryTransient(platform::HidError error, const std::function<platform::HidError()>& again);
    platform::HidError pollWhileBusy(std::span<std::uint8_t> buffer, const std::function<platform::HidError()>& read);

    platform::HidTransport& transport_;
    platform::Clock& clock_;
    std::unique_ptr<platform::HidDevice> device_;
    platform::HidError lastError_;
};

} // namespace tira::updater
