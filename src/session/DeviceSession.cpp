#include "session/DeviceSession.h"

#include <cstdlib>

#include "profiles/ProfileImage.h"
#include "wire/TiraWire.h"

namespace tira::session {

sim::VirtualTiraState FactoryState() {
    sim::VirtualTiraState state;
    const auto profiles = MakeStartupProfiles({});
    for (std::size_t i = 0; i < kProfileCount; ++i) state.images[i] = *BuildProfileImage(profiles[i]);
    return state;
}

namespace {

bool hasTira(HidTransport& transport) {
    for (const HidInterfaceInfo& info : transport.enumerate()) {
        if (info.vendorId == kTiraVendorId &&
            (info.productId == kTiraProductId || info.productId == kTiraBootloaderProductId)) {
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
                                                   const std::filesystem::path& dataFolder, SessionError& error) {
    using Kind = SessionError::Kind;
    std::string device = options.device;
    if (device.empty()) {
        const char* fromEnvironment = std::getenv(kDeviceEnvironment);
        device = fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : "auto";
    }
    std::unique_ptr<DeviceSession> session(new DeviceSession());
    if (options.clock == "virtual") {
        session->clock_ = std::make_unique<VirtualClock>();
    } else if (options.clock == "real") {
        session->clock_ = std::make_unique<SteadyClock>();
    } else {
        return refuse(error, Kind::Usage, "--clock takes real or virtual, not " + options.clock);
    }

    if (device == "auto" || device == "hid") {
        std::unique_ptr<HidTransport> hardware = MakeHardwareTransport();
        if (hardware && (device == "hid" || hasTira(*hardware))) {
            session->transport_ = std::move(hardware);
        } else if (device == "hid") {
            return refuse(error, Kind::Failed, "this build has no HID backend");
        } else {
            device = "sim";
        }
    }
    if (!session->transport_) {
        if (device != "sim" && !device.starts_with("sim:")) {
            return refuse(error, Kind::Usage, "--device takes auto, hid or sim[:STATE_FILE], not " + device);
        }
        session->stateFile_ =
            device.size() > 4 ? std::filesystem::path(device.substr(4)) : dataFolder / kDefaultStateFileName;
        sim::VirtualTiraState state = FactoryState();
        std::error_code ec;
        if (std::filesystem::exists(session->stateFile_, ec)) {
            std::string reason;
            auto loaded = sim::LoadVirtualTiraState(session->stateFile_, &reason);
            if (!loaded) return refuse(error, Kind::Failed, "cannot use the virtual mouse: " + reason);
            state = *loaded;
        }
        auto mouse = std::make_unique<sim::VirtualTira>(*session->clock_, state);
        session->virtual_ = mouse.get();
        session->transport_ = std::move(mouse);
        if (options.trace) {
            session->trace_.open(*options.trace, std::ios::app);
            if (!session->trace_) {
                return refuse(error, Kind::Failed, "cannot write the trace file " + options.trace->string());
            }
            session->virtual_->setTrace(&session->trace_);
        }
    } else if (options.trace) {
        return refuse(error, Kind::Usage, "--trace works with the virtual mouse only");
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

} // namespace tira::session
