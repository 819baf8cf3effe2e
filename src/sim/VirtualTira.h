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

class VirtualTira final : public platform::HidTransport {
public:
    explicit VirtualTira(platform::Clock& clock, VirtualTiraState state = {});
    ~VirtualTira() override;
    VirtualTira(const VirtualTira&) = delete;
    VirtualTira& operator=(const VirtualTira&) = delete;

    // One mouse for many processes. From here on the mouse lives in `stateFile`, and
    // every operation on it (a report, an enumeration, an open, a plug, a profile
    // button, a fault asked for) is a read-modify-write of that file under an
    // exclusive lock (a lock file beside it, "NAME.lock"): the file is read, the
    // operation acts, and the file is written back when anything changed, before the
    // lock is released. So every process sees one mouse, as it would a real one: an
    // unplug made elsewhere fails this process's next report, and a flash in progress
    // is on disk block by block, so a killed update leaves the mouse in its bootloader
    // with a partial image for the next run to recover.
    //
    // The lock is held for one operation at a time, never across the pauses between
    // reports: while one process waits out an Apply's 1.5 s activation, another reads
    // or changes the mouse. Replies waiting to be polled and a restart in progress
    // (leaving the bus, coming back) are timed on this process's clock and stay with
    // it; another process finds the mouse in the mode the restart is heading for.
    //
    // `initial` is the mouse while the file does not exist (the file is then created
    // with it). False, with the reason in `error`, when the file cannot be read or is
    // not a virtual mouse's state; the mouse then keeps to itself.
    bool shareStateThrough(const std::filesystem::path& stateFile, VirtualTiraState initial,
                           std::string* error = nullptr);
    // Adopts what other processes did to the mouse since this one last looked, and
    // writes back what was changed here through faults() or restartTimes(). A plug or
    // unplug made elsewhere (or a restart, which is both) reaches the device-change
    // listener exactly as a local plug() or unplug() does. Every report does this
    // anyway; a long-running program calls it, on the thread that uses the mouse,
    // when it sees the state file change (the file is replaced on every write, so
    // watch its folder or watch the file anew after each change). False, with the
    // reason in `error`, when the file could not be read or written.
    bool syncWithSharedState(std::string* error = nullptr);
    // Why the last operation on the shared state failed; empty after one that worked.
    const std::string& sharedStateError() const { return sharedError_; }
    // The state file, empty while the mouse keeps to itself.
    std::filesystem::path stateFile() const;

    // HidTransport. A report that cannot be kept in the state file fails (kind Other,
    // the reason in its detail) and leaves the mouse as it was.
    std::vector<platform::HidInterfaceInfo> enumerate() override;
    std::unique_ptr<platform::HidDevice> open(const std::string& path, platform::HidError& error) override;

    // The paths of the current device instance.
    std::string vendorCollectionPath() const;
    std::string pointerCollectionPath() const;

    // What a user does with the mouse. Each is false when the change could not be kept
    // in the state file (sharedStateError() says why); the mouse is then as it was.
    bool pressProfileButton(); // next profile, after the fifth the first
    bool selectProfileOnMouse(std::uint8_t index);
    bool unplug();
    bool plug();
    bool setFirmwareVersion(std::uint16_t hundredths);
    bool setSurfaceQuality(std::uint8_t quality);
    bool setControllerTag(std::string tag);
    // Runs `edit` as one operation on the shared state, for changes made through
    // faults() and restartTimes(): the file is read under the lock first and written
    // after. False (the edit undone) when it could not be kept.
    bool change(const std::function<void()>& edit);

    // Told of every plug (true) and unplug (false) with the interface path.
    using DeviceChangeListener = std::function<void(const std::string& path, bool arrived)>;
    void setDeviceChangeListener(DeviceChangeListener listener) { listener_ = std::move(listener); }

    // The faults to inject, placed by report counts from now on. In a shared mouse,
    // change them inside change() so that other processes see them at once.
    FaultPlan& faults() { return state_.faults; }
    // The product id the bootloader's information block names (0x130B when right).
    void setInfoProductId(std::uint16_t productId) { infoProductId_ = productId; }

    ProcessingTimes& processingTimes() { return times_; }
    RestartTimes& restartTimes() { return state_.restartTimes; }
    // The product id the mouse enumerates with now; 0 while it is off the bus.
    std::uint16_t currentProductId();

    // Every report from now on goes to `trace` (null stops it), one JSON object a line.
    void setTrace(std::ostream* trace) { trace_.setStream(trace); }

    // The mouse as other processes find it: a restart in progress counts as done.
    const VirtualTiraState& state() const { return state_; }
    // The image the mouse runs, as its bootloader last stored it (empty before any update).
    const std::vector<std::uint8_t>& flashBytes() const { return state_.flash.bytes; }
    // Reports received by this process so far, and the command reports among them.
    std::size_t setFeatureCount() const { return setCount_; }
    std::size_t getFeatureCount() const { return getCount_; }
    const std::vector<wire::CommandReport>& commandsReceived() const;

private:
    class Handle;
    class SharedScope;
    struct Shared;
    friend class Handle;
    friend class VirtualFirmware;
    friend class VirtualBootloader;

    // A restart this process is timing: until `leaveAt` the mouse still shows the
    // instance it had, then it is off the bus until `arriveAt` (never, if unset),
    // when the instance in state_ (the one it restarts into) comes up.
    struct Restart {
        VirtualMode fromMode = VirtualMode::Normal;
        std::uint32_t fromInstance = 0;
        std::uint32_t toInstance = 0;
        std::uint64_t leaveAt = 0;
        std::optional<std::uint64_t> arriveAt;
        bool left = false;
    };

    platform::HidError handleSet(std::uint32_t instance, std::span<const std::uint8_t> report);
    platform::HidError handleGet(std::uint32_t instance, std::span<std::uint8_t> report);
    // Counts the report and applies any injected fault; returns the fault.
    platform::HidError beforeReport(bool isSet, std::uint32_t instance);
    void notify(const std::vector<std::string>& paths, bool arrived);
    // Moves a restart in progress on to the clock's time.
    void settle();
    void scheduleRestart(VirtualMode into, std::uint32_t arrivalMs);
    // The mouse comes up afresh, as a new device instance in `mode`.
    void comeUp(VirtualMode mode);
    // The instance in state_ is on the bus now: nothing is waiting for it yet.
    void cameUp();
    void unplugNow();
    void plugNow();
    // The mode and instance the mouse shows now: a restart shows the old ones until it leaves.
    VirtualMode currentMode() const { return restart_ ? restart_->fromMode : state_.mode; }
    std::uint32_t currentInstance() const { return restart_ ? restart_->fromInstance : state_.plugCount; }
    bool onBus() const { return state_.plugged && !(restart_ && restart_->left); }
    std::vector<std::string> currentPaths() const;

    // The shared state's read-modify-write; a no-op for a mouse that keeps to itself.
    bool beginShared();
    bool endShared();
    // Takes `merged` as the mouse, telling the listener what another process plugged,
    // unplugged or restarted.
    void adopt(VirtualTiraState merged);
    platform::HidError sharedFailure() const;

    platform::Clock& clock_;
    VirtualTiraState state_;
    ProcessingTimes times_;
    TraceWriter trace_;
    DeviceChangeListener listener_;
    std::size_t setCount_ = 0;
    std::size_t getCount_ = 0;

    std::optional<Restart> restart_;
    std::uint16_t infoProductId_ = wire::kTiraBootloaderProductId;
    std::unique_ptr<VirtualFirmware> firmware_;
    std::unique_ptr<VirtualBootloader> bootloader_;

    std::unique_ptr<Shared> shared_;
    int sharedDepth_ = 0;
    std::string sharedError_;
};

} // namespace tira::sim
