#pragma once
// The virtual TIRA: a mouse that lives behind the HID seam. It enumerates with the
// real identities (a pointer collection and the vendor collection) and hands each
// report to the side that is running: its firmware in normal mode
// (VirtualFirmware.h), its bootloader after a restart into it (VirtualBootloader.h).
// This part is the mouse as a device: on the bus or off it, plugged in and out,
// restarting from one mode into the other, with a fault plan (FaultPlan.h), a trace
// of every report (TraceWriter.h) and a state that can live in a file
// (VirtualTiraState.h) so that several processes share one mouse.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/HidTransport.h"
#include "sim/FaultPlan.h"
#include "sim/TraceWriter.h"
#include "sim/VirtualFirmware.h"
#include "sim/VirtualTiraState.h"
#include "wire/TiraWire.h"

namespace tira::sim {

// How long the mouse takes to leave the bus and come back when it restarts. A
// restart whose arrival time is kNeverMs never ends (a mouse that does not re-enumerate).
struct RestartTimes {
    static constexpr std::uint32_t kNeverMs = UINT32_MAX;
    std::uint32_t leaveMs = 100;              // after the request, before the device disappears
    std::uint32_t bootloaderArrivalMs = 2000; // gone until the bootloader enumerates
    std::uint32_t normalArrivalMs = 3000;     // after a completed image, until the firmware enumerates
};

// What the virtual mouse answers to a command it does not take (besides the wire's
// kReplyDone and kReplyBusy).
inline constexpr std::uint8_t kReplyRejected = 2;

// How long the mouse works on each command before its reply is ready; a poll
// that comes earlier is answered "busy". Each is shorter than the pause the
// program takes, as on the real mouse.
struct ProcessingTimes {
    std::uint32_t firmwareVersionMs = 20;
    std::uint32_t activeProfileMs = 5;
    std::uint32_t activateMs = 1000;
    std::uint32_t imageHalfMs = 40;
    std::uint32_t surfaceMs = 5;
    std::uint32_t liftOffTestMs = 10;
    std::uint32_t liftOffSaveMs = 150;
    std::uint32_t controllerTagMs = 20;
    std::uint32_t enterBootloaderMs = 10;
    // The bootloader's own, per command.
    std::uint32_t echoMs = 5;
    std::uint32_t infoMs = 20;
    std::uint32_t startMs = 30; // the 0x80 set's pause after start is 50 ms
    std::uint32_t writeBlockMs = 40;
    std::uint32_t readBlockMs = 10;
    std::uint32_t completeMs = 30;
};

class VirtualBootloader;

class VirtualTira final : public HidTransport {
public:
    explicit VirtualTira(Clock& clock, VirtualTiraState state = {});
    ~VirtualTira() override;
    VirtualTira(const VirtualTira&) = delete;
    VirtualTira& operator=(const VirtualTira&) = delete;

    // HidTransport
    std::vector<HidInterfaceInfo> enumerate() override;
    std::unique_ptr<HidDevice> open(const std::string& path, HidError& error) override;

    // The paths of the current device instance.
    std::string vendorCollectionPath() const;
    std::string pointerCollectionPath() const;

    // What a user does with the mouse.
    void pressProfileButton(); // next profile, after the fifth the first
    void selectProfileOnMouse(std::uint8_t index);
    void unplug();
    void plug();
    void setFirmwareVersion(std::uint16_t hundredths) { state_.firmwareVersion = hundredths; }
    void setSurfaceQuality(std::uint8_t quality) { state_.surfaceQuality = quality; }
    void setControllerTag(std::string tag) { state_.controllerTag = std::move(tag); }

    // Told of every plug (true) and unplug (false) with the interface path.
    using DeviceChangeListener = std::function<void(const std::string& path, bool arrived)>;
    void setDeviceChangeListener(DeviceChangeListener listener) { listener_ = std::move(listener); }

    // The faults to inject, placed by report counts from now on.
    FaultPlan& faults() { return faults_; }
    // The product id the bootloader's information block names (0x130B when right).
    void setInfoProductId(std::uint16_t productId) { infoProductId_ = productId; }

    ProcessingTimes& processingTimes() { return times_; }
    RestartTimes& restartTimes() { return restartTimes_; }
    // The product id the mouse enumerates with now; 0 while it is off the bus.
    std::uint16_t currentProductId();

    // Every report from now on goes to `trace` (null stops it), one JSON object a line.
    void setTrace(std::ostream* trace) { trace_.setStream(trace); }

    const VirtualTiraState& state() const { return state_; }
    // The image the mouse runs, as its bootloader last stored it (empty before any update).
    const std::vector<std::uint8_t>& flashBytes() const { return state_.flash.bytes; }
    // Reports received so far, and the command reports among them.
    std::size_t setFeatureCount() const { return faults_.setCount(); }
    std::size_t getFeatureCount() const { return faults_.getCount(); }
    const std::vector<CommandReport>& commandsReceived() const;

    // The state as the next process should find it: a restart in progress counts as
    // finished, so the mouse is found in the mode it was heading for.
    VirtualTiraState persistentState() const;
    bool saveState(const std::filesystem::path& path, std::string* error = nullptr) const {
        return SaveVirtualTiraState(path, persistentState(), error);
    }

private:
    class Handle;
    friend class Handle;
    friend class VirtualFirmware;
    friend class VirtualBootloader;

    HidError handleSet(std::uint32_t instance, std::span<const std::uint8_t> report);
    HidError handleGet(std::uint32_t instance, std::span<std::uint8_t> report);
    // Counts the report and applies any injected fault; returns the fault.
    HidError beforeReport(bool isSet, std::uint32_t instance);
    void notify(bool arrived);
    // Moves a restart in progress on to the clock's time.
    void settle();
    void scheduleRestart(VirtualMode into, std::uint32_t arrivalMs);
    // The mouse comes up afresh, as a new device instance in `mode`.
    void comeUp(VirtualMode mode);
    bool onBus() const { return state_.plugged && !offBus_; }
    std::vector<std::string> currentPaths() const;

    Clock& clock_;
    VirtualTiraState state_;
    ProcessingTimes times_;
    FaultPlan faults_;
    TraceWriter trace_;
    DeviceChangeListener listener_;

    RestartTimes restartTimes_;
    // A restart in progress: off the bus from leaveAt_, back in restartMode_ at arriveAt_.
    bool restarting_ = false;
    bool offBus_ = false;
    VirtualMode restartMode_ = VirtualMode::Normal;
    std::uint64_t leaveAt_ = 0;
    std::optional<std::uint64_t> arriveAt_;
    std::uint16_t infoProductId_ = kTiraBootloaderProductId;
    std::unique_ptr<VirtualFirmware> firmware_;
    std::unique_ptr<VirtualBootloader> bootloader_;
};

} // namespace tira::sim
