#pragma once
// The virtual TIRA: a mouse that lives behind the HID seam. It enumerates with the
// real identities (a pointer collection and the vendor collection), answers every
// command of the configuration program, keeps the five settings images it is sent,
// and lets tests and demos press its profile button, unplug it, and inject faults.
// Every report it sees can be traced, and its state can live in a file so that
// several processes share one mouse.

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "device/MouseLink.h"
#include "platform/Clock.h"
#include "platform/HidTransport.h"
#include "profiles/ProfileImage.h"

namespace tira::sim {

// What the mouse remembers.
struct VirtualTiraState {
    bool plugged = true;
    std::uint32_t plugCount = 1; // each plug-in is a new device instance with its own paths
    std::uint16_t firmwareVersion = 124; // x 100
    std::uint8_t activeProfile = 0;
    std::uint8_t storedLiftOff = 12;
    std::uint8_t testedLiftOff = 0; // 0 while no value is being tried
    std::uint8_t surfaceQuality = 180;
    std::array<ProfileImage, kProfileCount> images{};

    friend bool operator==(const VirtualTiraState&, const VirtualTiraState&) = default;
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
};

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
    void pressProfileButton();           // next profile, after the fifth the first
    void selectProfileOnMouse(std::uint8_t index);
    void unplug();
    void plug();
    void setFirmwareVersion(std::uint16_t hundredths) { state_.firmwareVersion = hundredths; }
    void setSurfaceQuality(std::uint8_t quality) { state_.surfaceQuality = quality; }

    // Told of every plug (true) and unplug (false) with the interface path.
    using DeviceChangeListener = std::function<void(const std::string& path, bool arrived)>;
    void setDeviceChangeListener(DeviceChangeListener listener) { listener_ = std::move(listener); }

    // Faults. Counts are of reports from now on, starting at 1.
    void queueReplyStatuses(std::vector<std::uint8_t> statuses); // answered before the real reply, one per poll
    void failSetFeature(int nth, HidErrorKind kind);
    void failGetFeature(int nth, HidErrorKind kind);
    void unplugBeforeReport(int nth); // set or get

    ProcessingTimes& processingTimes() { return times_; }

    // One JSON object per line for every report: time, direction, id, bytes or error.
    void setTrace(std::ostream* trace) { trace_ = trace; }

    const VirtualTiraState& state() const { return state_; }
    // Settings-image halves and commands received so far.
    std::size_t setFeatureCount() const { return setCount_; }
    std::size_t getFeatureCount() const { return getCount_; }
    const std::vector<CommandReport>& commandsReceived() const { return commands_; }

    // The state as text, and back; nullopt with the reason when the text is not one.
    std::string serializeState() const;
    static std::optional<VirtualTiraState> parseState(const std::string& text, std::string* error = nullptr);
    bool saveState(const std::filesystem::path& path, std::string* error = nullptr) const;
    static std::optional<VirtualTiraState> loadState(const std::filesystem::path& path, std::string* error = nullptr);

private:
    class Handle;
    friend class Handle;

    HidError handleSet(std::uint32_t instance, std::span<const std::uint8_t> report);
    HidError handleGet(std::uint32_t instance, std::span<std::uint8_t> report);
    // Counts the report and applies any injected fault; returns the fault.
    HidError beforeReport(bool isSet, std::uint32_t instance);
    void answer(std::uint8_t status, std::uint32_t processingMs);
    void runCommand(const CommandReport& command);
    HidError takeImageHalf(std::span<const std::uint8_t> report);
    void traceReport(const char* direction, std::span<const std::uint8_t> bytes, const HidError& error);
    void notify(bool arrived);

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
};

} // namespace tira::sim
