#pragma once
// The mouse a program talks to, made from the shared options: a real TIRA through
// this platform's HID backend, or the virtual TIRA whose state lives in a file
// shared with the other programs; the clock its pauses take; the trace.

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "device/MouseLink.h"
#include "platform/Clock.h"
#include "platform/HidTransport.h"
#include "session/SessionOptions.h"
#include "sim/VirtualTira.h"

namespace tira::session {

// The environment variable every program honours when --device is not given.
inline constexpr const char* kDeviceEnvironment = "TIRA_DEVICE";
inline constexpr const char* kDefaultStateFileName = "virtual-tira.state";

// The mouse as it comes from the factory: the five default profiles stored.
sim::VirtualTiraState factoryState();

// Why a session could not be made. Usage: the options are wrong (a program exits
// 2 for these); Failed: they are right, but the device or a file failed.
struct SessionError {
    enum class Kind { Usage, Failed };
    Kind kind = Kind::Failed;
    std::string message;
};

class DeviceSession {
public:
    // Picks the device: `--device`, else $TIRA_DEVICE, else auto (a real TIRA
    // when one is present, the virtual one otherwise). The virtual mouse's state file
    // is STATE_FILE, else "virtual-tira.state" in `dataFolder` (needed only then). The
    // virtual mouse is shared with every other process that uses the same file
    // (sim::VirtualTira::shareStateThrough). `--clock virtual` with a real mouse is
    // refused as a usage error: it would skip the pauses the mouse needs.
    static std::unique_ptr<DeviceSession>
    open(const SessionOptions& options, const std::optional<std::filesystem::path>& dataFolder, SessionError& error);
    ~DeviceSession();
    DeviceSession(const DeviceSession&) = delete;
    DeviceSession& operator=(const DeviceSession&) = delete;

    platform::HidTransport& transport() { return *transport_; }
    platform::Clock& clock() { return *clock_; }
    device::MouseLink& link() { return *link_; }
    // The virtual mouse, or null for a real one.
    sim::VirtualTira* virtualMouse() { return virtual_; }
    // True when --device auto found no TIRA and took the virtual one.
    bool fellBackToVirtual() const { return fellBack_; }
    const std::filesystem::path& stateFile() const { return stateFile_; }
    // The virtual mouse's state file holds every change as it is made; this writes
    // back what was changed directly through its faults() or restartTimes() and takes
    // in what other processes did. True for a real mouse.
    bool save(std::string& error);

private:
    DeviceSession() = default;

    std::unique_ptr<platform::Clock> clock_;
    std::unique_ptr<platform::HidTransport> transport_;
    std::unique_ptr<device::MouseLink> link_;
    sim::VirtualTira* virtual_ = nullptr;
    bool fellBack_ = false;
    std::filesystem::path stateFile_;
    std::ofstream trace_;
};

// A real HID backend for this platform, or null where the build has none.
std::unique_ptr<platform::HidTransport> makeHardwareTransport();

} // namespace tira::session
