/*
 * Opens a session to a real mouse over HID or to a virtual mouse whose state is shared through a
 * file. It picks the device from the options, then the environment, then detection, and picks a
 * real or virtual clock. The session owns the transport, the clock and a MouseLink built on both;
 * virtual_ points into the owned transport only when the mouse is virtual, for tracing and save.
 * factoryState gives the virtual mouse its starting images from the startup profiles.
 */
#include "session/DeviceSession.h"

#include <cstdlib>

#include "io/FileIo.h"
#include "profiles/ProfileImage.h"
#include "wire/TiraWire.h"

namespace tira::session {

sim::VirtualTiraState factoryState() {
    sim::VirtualTiraState state;
    const auto profiles = profiles::makeStartupProfiles({});
    // The optional is dereferenced without a check; this needs every startup profile to stay
    // within the macro event limit.
    for (std::size_t i = 0; i < profiles::kProfileCount; ++i) state.images[i] = *buildProfileImage(profiles[i]);
    return state;
}

namespace {

// Matches the vendor with either the normal or the bootloader product id.
bool hasTira(platform::HidTransport& transport) {
    for (const platform::HidInterfaceInfo& info : transport.enumerate()) {
        if (info.vendorId == wire::kTiraVendorId &&
            (info.productId == wire::kTiraProductId || info.productId == wire::kTiraBootloaderProductId)) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<DeviceSession> refuse(SessionError& error, SessionError::Kind kind, std::string message) {
    error = {kind, std::move(message)};
    return nullptr;
}

} // namespace

std::unique_ptr<DeviceSession> DeviceSession::open(const SessionOptions& options,
                                                   const std::optional<std::filesystem::path>& dataFolder,
                                                   SessionError& error) {
    using Kind = SessionError::Kind;
    // Precedence: the option, then a non-empty environment variable, then "auto".
    std::string device = options.device;
    if (device.empty()) {
        const char* fromEnvironment = std::getenv(kDeviceEnvironment);
        device = fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : "auto";
    }
    if (options.clock != "virtual" && options.clock != "real") {
        return refuse(error, Kind::Usage, "--clock takes real or virtual, not " + options.clock);
    }
    const bool virtualClock = options.clock == "virtual";
    // Virtual time would skip every pause a real mouse needs (the bootloader search
    // would end in a blink): it is for the virtual mouse only.
    const char* const realMouseClock =
        "--clock virtual works with the virtual mouse only; a real mouse needs its pauses";
    // Rejected before any hardware is opened.
    if (device == "hid" && virtualClock) return refuse(error, Kind::Usage, realMouseClock);

    std::unique_ptr<DeviceSession> session(new DeviceSession());
    if (device == "auto" || device == "hid") {
        std::unique_ptr<platform::HidTransport> hardware = makeHardwareTransport();
        // "hid" takes the hardware without checking for a mouse; "auto" takes it only when one is
        // present.
        if (hardware && (device == "hid" || hasTira(*hardware))) {
            if (virtualClock) return refuse(error, Kind::Usage, std::string(realMouseClock) + " (a TIRA is connected)");
            session->transport_ = std::move(hardware);
        } else if (device == "hid") {
            return refuse(error, Kind::Failed, "this build has no HID backend");
        } else {
            device = "sim";
            session->fellBack_ = true;
        }
    }
    if (virtualClock) {
        session->clock_ = std::make_unique<platform::VirtualClock>();
    } else {
        session->clock_ = std::make_unique<platform::SteadyClock>();
    }
    if (!session->transport_) {
        // Reached also by unknown device names, which skip the hardware branch.
        if (device != "sim" && !device.starts_with("sim:")) {
            return refuse(error, Kind::Usage, "--device takes auto, hid or sim[:STATE_FILE], not " + device);
        }
        // Example: "sim:/tmp/s" gives the path "/tmp/s"; a bare "sim:" or "sim" uses the data
        // folder.
        if (device.size() > 4) {
            session->stateFile_ = io::pathFromUtf8(device.substr(4));
        } else if (dataFolder) {
            session->stateFile_ = *dataFolder / kDefaultStateFileName;
        } else {
            return refuse(error, Kind::Failed,
                          "no data folder for the virtual mouse's state: set XDG_DATA_HOME or HOME, or pass "
                          "--data-dir DIR or --device sim:STATE_FILE");
        }
        auto mouse = std::make_unique<sim::VirtualTira>(*session->clock_);
        if (std::string reason; !mouse->shareStateThrough(session->stateFile_, factoryState(), &reason)) {
            return refuse(error, Kind::Failed, reason);
        }
        // The pointer is taken before ownership moves into transport_.
        session->virtual_ = mouse.get();
        session->transport_ = std::move(mouse);
        if (options.trace) {
            // Binary: the same bytes on every system (no CR before each line break on Windows).
            session->trace_.open(*options.trace, std::ios::app | std::ios::binary);
            if (!session->trace_) {
                return refuse(error, Kind::Failed, "cannot write the trace file " + io::pathToUtf8(*options.trace));
            }
            session->virtual_->setTrace(&session->trace_);
        }
    } else if (options.trace) {
        return refuse(error, Kind::Usage, "--trace works with the virtual mouse only");
    }
    // Built last, on the chosen transport and clock.
    session->link_ = std::make_unique<device::MouseLink>(*session->transport_, *session->clock_);
    return session;
}

DeviceSession::~DeviceSession() {
    // Detaches the trace before trace_ is destroyed.
    if (virtual_ != nullptr) virtual_->setTrace(nullptr);
}

bool DeviceSession::save(std::string& error) {
    // A hardware session has no shared state to sync, so it returns true.
    if (virtual_ == nullptr) return true;
    return virtual_->syncWithSharedState(&error);
}

} // namespace tira::session
