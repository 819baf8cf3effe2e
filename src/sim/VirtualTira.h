#pragma once
// The virtual TIRA: a mouse that lives behind the HID seam. It enumerates with the
// real identities (a pointer collection and the vendor collection), answers every
// command of the configuration program and the updater, keeps the five settings
// images it is sent, and lets tests and demos press its profile button, unplug it,
// and inject faults. Asked to, it restarts into its bootloader (product 0x130B,
// see VirtualBootloader.h), takes a firmware image and restarts into normal mode
// with the version that image carries. Every report it sees can be traced, and its
// state can live in a file so that several processes share one mouse.

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "device/MouseLink.h"
#include "platform/Clock.h"
#include "platform/HidTransport.h"
#include "profiles/ProfileImage.h"
#include "updater/BootloaderProtocol.h"
#include "updater/UpdaterSettings.h"

namespace tira::sim {

enum class VirtualMode : std::uint8_t { Normal, Bootloader };

// The bootloader's side of an update: what start announced and what was written.
struct VirtualFlash {
    bool started = false; // a start command was accepted since the bootloader came up
    std::uint8_t announcedCount = 0;
    std::uint32_t announcedSum = 0;
    std::vector<std::uint8_t> bytes;   // announcedCount blocks of 1024 bytes
    std::vector<std::uint8_t> written; // one flag per block

    friend bool operator==(const VirtualFlash&, const VirtualFlash&) = default;
};

// What the mouse remembers.
struct VirtualTiraState {
    bool plugged = true;
    std::uint32_t plugCount = 1;         // each plug-in is a new device instance with its own paths
    std::uint16_t firmwareVersion = 124; // x 100
    std::uint8_t activeProfile = 0;
    std::uint8_t storedLiftOff = 12;
    std::uint8_t testedLiftOff = 0; // 0 while no value is being tried
    std::uint8_t surfaceQuality = 180;
    std::array<ProfileImage, kProfileCount> images{};

    // The controller the mouse carries; "L100" makes its bootloader speak the 0x50
    // command set, any other tag the 0x80 set.
    std::string controllerTag = "F103";
    VirtualMode mode = VirtualMode::Normal;
    // False from the moment the bootloader starts taking an image until an image
    // completes: a mouse without intact firmware comes up in its bootloader.
    bool firmwareIntact = true;
    // Whether the bootloader answers the controller tag read (report 0x50).
    bool bootloaderTagReadable = true;
    // What the firmware wants in bytes 4-7 of the enter-bootloader command.
    updater::BootloaderRequest bootloaderRequest = updater::DefaultBootloaderRequest();
    VirtualFlash flash;

    friend bool operator==(const VirtualTiraState&, const VirtualTiraState&) = default;
};

// A simulated firmware image carries its version in its first block: the four
// bytes "TVER" at offset 32, then the version in hundredths, low byte first, at
// offsets 36 and 37. A mouse that completes an image without them comes back
// with version 0.
inline constexpr std::size_t kImageVersionMarkerOffset = 32;
inline constexpr std::array<std::uint8_t, 4> kImageVersionMarker{'T', 'V', 'E', 'R'};
std::uint16_t VirtualImageVersion(std::span<const std::uint8_t> image);
// `length` bytes of made-up firmware (different for each `seed`) carrying `version`.
std::vector<std::uint8_t> MakeVirtualFirmwareImage(std::uint16_t version, std::size_t length, std::uint32_t seed);

// How long the mouse takes to leave the bus and come back when it restarts. A
// restart whose arrival time is kNeverMs never ends (a mouse that does not re-enumerate).
struct RestartTimes {
    static constexpr std::uint32_t kNeverMs = UINT32_MAX;
    std::uint32_t leaveMs = 100;              // after the request, before the device disappears
    std::uint32_t bootloaderArrivalMs = 2000; // gone until the bootloader enumerates
    std::uint32_t normalArrivalMs = 3000;     // after a completed image, until the firmware enumerates
};

// Reply statuses the mouse can give.
inline constexpr std::uint8_t kStatusDone = 1;
inline constexpr std::uint8_t kStatusRejected = 2;
inline constexpr std::uint8_t kStatusBusy = 4;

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

    // Faults. Counts are of reports from now on, starting at 1.
    void queueReplyStatuses(std::vector<std::uint8_t> statuses); // answered before the real reply, one per poll
    void failSetFeature(int nth, HidErrorKind kind);
    void failGetFeature(int nth, HidErrorKind kind);
    void unplugBeforeReport(int nth); // set or get
    // Drops every injected fault not yet used.
    void clearFaults();
    // The bootloader's next `times` read-backs of a block report a wrong sum.
    void wrongReadBackSums(std::uint8_t blockNumber, int times);
    // The next write of a block stores one byte changed, yet is answered "done".
    void corruptNextWrite(std::uint8_t blockNumber);
    // The product id the bootloader's information block names (0x130B when right).
    void setInfoProductId(std::uint16_t productId) { infoProductId_ = productId; }

    ProcessingTimes& processingTimes() { return times_; }
    RestartTimes& restartTimes() { return restartTimes_; }
    // The product id the mouse enumerates with now; 0 while it is off the bus.
    std::uint16_t currentProductId();

    // One JSON object per line for every report: time, direction, id, bytes or error.
    void setTrace(std::ostream* trace) { trace_ = trace; }

    const VirtualTiraState& state() const { return state_; }
    // The image the mouse runs, as its bootloader last stored it (empty before any update).
    const std::vector<std::uint8_t>& flashBytes() const { return state_.flash.bytes; }
    // Settings-image halves and commands received so far.
    std::size_t setFeatureCount() const { return setCount_; }
    std::size_t getFeatureCount() const { return getCount_; }
    const std::vector<CommandReport>& commandsReceived() const { return commands_; }

    // The state as text, and back; nullopt with the reason when the text is not one.
    // A restart in progress is written as finished: the next process finds the
    // mouse in the mode it was heading for.
    std::string serializeState() const;
    static std::optional<VirtualTiraState> parseState(const std::string& text, std::string* error = nullptr);
    bool saveState(const std::filesystem::path& path, std::string* error = nullptr) const;
    static std::optional<VirtualTiraState> loadState(const std::filesystem::path& path, std::string* error = nullptr);

private:
    class Handle;
    friend class Handle;

    friend class VirtualBootloader;

    HidError handleSet(std::uint32_t instance, std::span<const std::uint8_t> report);
    HidError handleGet(std::uint32_t instance, std::span<std::uint8_t> report);
    // Counts the report and applies any injected fault; returns the fault.
    HidError beforeReport(bool isSet, std::uint32_t instance);
    void answer(std::uint8_t status, std::uint32_t processingMs);
    void runCommand(const CommandReport& command);
    HidError takeImageHalf(std::span<const std::uint8_t> report);
    void traceReport(const char* direction, std::span<const std::uint8_t> bytes, const HidError& error);
    void notify(bool arrived);
    // Moves a restart in progress on to the clock's time.
    void settle();
    void scheduleRestart(VirtualMode into, std::uint32_t arrivalMs);
    bool onBus() const { return state_.plugged && !offBus_; }
    std::vector<std::string> currentPaths() const;
    // The next queued status, if any (one per poll).
    std::optional<std::uint8_t> takeQueuedStatus();

    Clock& clock_;
    VirtualTiraState state_;
    ProcessingTimes times_;
    CommandReport reply_{};
    std::uint64_t replyReadyAt_ = 0;
    std::deque<std::uint8_t> queuedStatuses_;
    struct Fault {
        int at;
        HidErrorKind kind;
        bool isSet;
        bool unplug;
    };
    std::vector<Fault> faults_;
    std::size_t reportCount_ = 0;
    std::size_t setCount_ = 0;
    std::size_t getCount_ = 0;
    std::vector<CommandReport> commands_;
    std::ostream* trace_ = nullptr;
    DeviceChangeListener listener_;

    RestartTimes restartTimes_;
    // A restart in progress: off the bus from leaveAt_, back in restartMode_ at arriveAt_.
    bool restarting_ = false;
    bool offBus_ = false;
    VirtualMode restartMode_ = VirtualMode::Normal;
    std::uint64_t leaveAt_ = 0;
    std::optional<std::uint64_t> arriveAt_;
    std::uint16_t infoProductId_ = kTiraBootloaderProductId;
    std::unique_ptr<VirtualBootloader> bootloader_;
};

} // namespace tira::sim
