#pragma once
// The configuration program's link to the mouse: finds its vendor collection,
// keeps the one open handle, and moves feature reports by the configuration
// program's transfer rules:
//  - a send that fails with one of the transient errors (21, 23, 29, 87, 1627) is
//    sent once more at once (sendWithOneRetry);
//  - the reply is polled until the mouse answers "done": a busy answer costs 20 ms
//    and a third one fails, other answers are polled again at once, and five polls
//    without "done" fail (receiveReply).
// A send or read that finds the mouse gone drops the handle and clears the present
// flag, so the next command opens the mouse again.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/Clock.h"
#include "platform/HidTransport.h"
#include "wire/ReportLink.h"
#include "wire/TiraWire.h"

namespace tira::device {

inline constexpr std::uint32_t kBusyPauseMs = 20;
inline constexpr int kReplyPolls = 5;
inline constexpr int kBusyPollThatFails = 2; // counting from 0: the third poll

class MouseLink final : public wire::ReportLink {
public:
    MouseLink(platform::HidTransport& transport, platform::Clock& clock) : transport_(transport), clock_(clock) {}

    // Closes any open handle, then opens the first interface with the mouse's
    // vendor and product id and its vendor collection. True when one is open.
    bool openMouseDevice();
    // Sends one feature report. False at once when no device is open.
    bool sendFeatureReport(std::span<const std::uint8_t> report);
    // Polls for the reply to the last command into `buffer` (which the caller
    // filled with 0x60 and zeros). True when the mouse answered "done"; the buffer
    // then holds its reply.
    bool receiveReply(std::span<std::uint8_t, wire::kCommandReportSize> buffer);
    void close();

    // ReportLink: the same two operations for the commands shared with the updater's link.
    bool sendReport(std::span<const std::uint8_t> report) override { return sendFeatureReport(report); }
    bool readReply(std::span<std::uint8_t> buffer) override;
    platform::Clock& clock() override { return clock_; }

    bool isOpen() const { return device_ != nullptr; }
    // 1 after openMouseDevice found the mouse; cleared by whoever sees it removed.
    bool devicePresent() const { return devicePresent_; }
    void clearDevicePresent() { devicePresent_ = false; }
    // The interface last examined when opening.
    const platform::HidInterfaceInfo& capabilities() const { return capabilities_; }
    // What the last failed HID call or open reported.
    const platform::HidError& lastError() const { return lastError_; }

private:
    platform::HidError sendWithOneRetry(std::span<const std::uint8_t> report);
    void noteFailure(const platform::HidError& error);

    platform::HidTransport& transport_;
    platform::Clock& clock_;
    std::unique_ptr<platform::HidDevice> device_;
    bool devicePresent_ = false;
    platform::HidInterfaceInfo capabilities_;
    platform::HidError lastError_;
};

} // namespace tira::device
