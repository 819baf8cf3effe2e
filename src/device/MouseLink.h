#pragma once
// The configuration program's link to the mouse: finds its vendor collection,
// keeps the one open handle, and moves feature reports with the mouse's retry and
// reply-polling rules.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/Clock.h"
#include "platform/HidTransport.h"

namespace tira {

inline constexpr std::uint16_t kTiraVendorId = 0x22D4;
inline constexpr std::uint16_t kTiraProductId = 0x130C;
inline constexpr std::uint16_t kTiraBootloaderProductId = 0x130B;
inline constexpr std::uint16_t kTiraVendorUsagePage = 0xFF01;
inline constexpr std::uint16_t kTiraVendorUsage = 0x0002;

inline constexpr std::uint8_t kCommandReportId = 0x60;
inline constexpr std::size_t kCommandReportSize = 64;
using CommandReport = std::array<std::uint8_t, kCommandReportSize>;

// Reply status byte (byte 1 of a command reply).
inline constexpr std::uint8_t kReplyDone = 1;
inline constexpr std::uint8_t kReplyBusy = 4;
inline constexpr std::uint32_t kBusyPauseMs = 20;
inline constexpr int kReplyPolls = 5;
inline constexpr int kBusyPollThatFails = 2; // counting from 0: the third poll

class MouseLink {
public:
    MouseLink(HidTransport& transport, Clock& clock) : transport_(transport), clock_(clock) {}

    // Closes any open handle, then opens the first interface with the mouse's
    // vendor and product id and its vendor collection. True when one is open.
    bool OpenMouseDevice();
    // Sends one feature report; one immediate second attempt for the transient
    // errors (21, 23, 29, 87, 1627). False at once when no device is open.
    bool SendFeatureReport(std::span<const std::uint8_t> report);
    // Polls for the reply to the last command into `buffer` (which the caller
    // filled with 0x60 and zeros). True when the mouse answered "done"; the buffer
    // then holds its reply. Busy answers cost 20 ms each and a third one fails;
    // other answers are polled again at once; five polls without "done" fail.
    bool ReceiveReply(CommandReport& buffer);
    void Close();

    bool isOpen() const { return device_ != nullptr; }
    // 1 after OpenMouseDevice found the mouse; cleared by whoever sees it removed.
    bool devicePresent() const { return devicePresent_; }
    void clearDevicePresent() { devicePresent_ = false; }
    // The interface last examined when opening.
    const HidInterfaceInfo& capabilities() const { return capabilities_; }
    // What the last failed HID call or open reported.
    const HidError& lastError() const { return lastError_; }
    Clock& clock() { return clock_; }

private:
    HidTransport& transport_;
    Clock& clock_;
    std::unique_ptr<HidDevice> device_;
    bool devicePresent_ = false;
    HidInterfaceInfo capabilities_;
    HidError lastError_;
};

} // namespace tira
