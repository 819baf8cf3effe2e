/*
 * Builds the device session a tiractl command talks through. It picks a clock, then either the
 * hardware HID transport or a virtual mouse restored from a state file, and lays a MouseLink over
 * whichever transport was chosen. open must succeed before the link or save are used. save writes
 * the virtual mouse's state back and succeeds at once for hardware. The destructor detaches the
 * trace stream so the virtual mouse holds no pointer into it once teardown starts.
 */
#include "cli/DeviceSession.h"

#include <cstdlib>

#include "profiles/ProfileImage.h"

namespace tira::cli {

// Each profile slot gets the image built from the startup profiles. This is the state a virtual
// mouse starts from when no state file exists yet.
sim::VirtualTiraState FactoryState() {
    sim::VirtualTiraState state;
    const auto profiles = MakeStartupProfiles({});
    for (std::size_t i = 0; i < kProfileCount; ++i) state.images[i] = *BuildProfileImage(profiles[i]);
    return state;
}

namespace {
// A bootloader product id counts as present too, so "auto" picks the hardware for a mouse left in
// its bootloader.
bool hasTira(HidTransport& transport) {
    for (const HidInterfaceInfo& info : transport.enumerate()) {
        if (info.vendorId == kTiraVendorId &&
            (info.productId == kTiraProductId || info.productId == kTiraBootloaderProductId)) {
            return true;
        }
    }
    return false;
}
} // namespace

std::unique_ptr<DeviceSession> DeviceSession::open(const GlobalOptions& options,
                                                   const std::filesystem::path& dataFolder, std::string& error) {
    // The device is chosen in this order: --device, then the environment variable named by
    // kDeviceEnvironment when it is set and non-empty, then "auto".
    std::string device = options.device;
    if (device.empty()) {
        const char* fromEnvironment = std::getenv(kDeviceEnvironment);
        device = fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : "auto";
    }
    std::unique_ptr<DeviceSession> session(new DeviceSession());
    // The clock comes first because the virtual mouse and the MouseLink are both built on it.
    if (options.clock == "virtual") {
        session->clock_ = std::make_unique<VirtualClock>();
    } else if (options.clock == "real") {
        session->clock_ = std::make_unique<SteadyClock>();
    } else {
        error = "--clock takes real or virtual, not " + options.clock;
        return nullptr;
    }

    // "auto" uses the hardware only when a backend exists and a TIRA is enumerated, and otherwise
    // falls back to "sim". "hid" takes the backend without looking for a mouse and fails only when
    // the build has none.
    if (device == "auto" || device == "hid") {
        std::unique_ptr<HidTransport> hardware = MakeHardwareTransport();
        if (hardware && (device == "hid" || hasTira(*hardware))) {
            session->transport_ = std::move(hardware);
        } else if (device == "hid") {
            error = "this build has no HID backend";
            return nullptr;
        } else {
            device = "sim";
        }
    }
    if (!session->transport_) {
        if (device != "sim" && !device.starts_with("sim:")) {
            error = "--device takes auto, hid or sim[:STATE_FILE], not " + device;
            return nullptr;
        }
        // "sim:/tmp/m.state" is longer than four characters, so substr(4) gives "/tmp/m.state".
        // Plain "sim", and "sim:" with nothing after it, use the default file in the data folder.
        session->stateFile_ =
            device.size() > 4 ? std::filesystem::path(device.substr(4)) : dataFolder / kDefaultStateFileName;
        sim::VirtualTiraState state = FactoryState();
        std::error_code ec;
        // A file that is not there, or whose existence cannot be checked, leaves the factory
        // state. A file that exists but does not load fails the session instead of silently
        // starting fresh.
        if (std::filesystem::exists(session->stateFile_, ec)) {
            std::string reason;
            auto loaded = sim::VirtualTira::loadState(session->stateFile_, &reason);
            if (!loaded) {
                error = "cannot use the virtual mouse: " + reason;
                return nullptr;
            }
            state = *loaded;
        }
        auto mouse = std::make_unique<sim::VirtualTira>(*session->clock_, state);
        // virtual_ is a non-owning pointer kept after ownership moves into transport_, so save and
        // the trace can still reach the sim.
        session->virtual_ = mouse.get();
        session->transport_ = std::move(mouse);
        if (options.trace) {
            // The trace is appended to, so earlier runs' lines stay in the file.
            session->trace_.open(*options.trace, std::ios::app);
            if (!session->trace_) {
                error = "cannot write the trace file " + options.trace->string();
                return nullptr;
            }
            session->virtual_->setTrace(&session->trace_);
        }
    } else if (options.trace) {
        // A trace with the hardware transport is refused rather than ignored.
        error = "--trace works with the virtual mouse only";
        return nullptr;
    }
    session->link_ = std::make_unique<MouseLink>(*session->transport_, *session->clock_);
    return session;
}

DeviceSession::~DeviceSession() {
    if (virtual_ != nullptr) virtual_->setTrace(nullptr);
}

bool DeviceSession::save(std::string& error) {
    if (virtual_ == nullptr) return true;
    return virtual_->saveState(stateFile_, &error);
}

} // namespace tira::cli
