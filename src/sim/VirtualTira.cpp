#include "sim/VirtualTira.h"

#include <algorithm>

#include "io/FileIo.h"
#include "platform/FileSystem.h"
#include "sim/VirtualBootloader.h"

namespace tira::sim {

// An open interface of one device instance; it stops working once that instance
// is unplugged, as a real handle does.
class VirtualTira::Handle final : public platform::HidDevice {
public:
    Handle(VirtualTira& mouse, std::uint32_t instance) : mouse_(mouse), instance_(instance) {}
    platform::HidError setFeature(std::span<const std::uint8_t> report) override {
        return mouse_.handleSet(instance_, report);
    }
    platform::HidError getFeature(std::span<std::uint8_t> report) override {
        return mouse_.handleGet(instance_, report);
    }

private:
    VirtualTira& mouse_;
    std::uint32_t instance_;
};

// The state file and what this process last knew of it.
struct VirtualTira::Shared {
    std::filesystem::path file;
    std::filesystem::path lockFile;
    VirtualTiraState initial; // the mouse while the file does not exist
    VirtualTiraState base;    // the file's state as last read or written here
    std::string baseText;     // its text; an unchanged file is not parsed again
    bool fileMissing = false;
    platform::FileLock lock;
    std::string lockProblem; // why the lock could not be taken; nothing is written then
    // The mouse as the operation in hand found it, to go back to if it cannot be kept.
    VirtualTiraState before;
    std::optional<Restart> restartBefore;
};

// One operation on the shared state: begun on construction, ended (the file written
// when anything changed) by end() or on destruction.
class VirtualTira::SharedScope {
public:
    explicit SharedScope(VirtualTira& mouse) : mouse_(mouse), open_(mouse.beginShared()) {}
    ~SharedScope() {
        if (open_) mouse_.endShared();
    }
    SharedScope(const SharedScope&) = delete;
    SharedScope& operator=(const SharedScope&) = delete;

    bool open() const { return open_; }
    // False when the operation could not be kept (the mouse is then as it was).
    bool end() {
        if (!open_) return false;
        open_ = false;
        return mouse_.endShared();
    }

private:
    VirtualTira& mouse_;
    bool open_;
};

VirtualTira::VirtualTira(platform::Clock& clock, VirtualTiraState state)
    : clock_(clock), state_(std::move(state)), firmware_(std::make_unique<VirtualFirmware>(*this)),
      bootloader_(std::make_unique<VirtualBootloader>(*this)) {}
VirtualTira::~VirtualTira() = default;

// Paths in the form hidraw gives a HID device: bus, vendor, product, instance.
std::string VirtualTira::vendorCollectionPath() const {
    const std::uint16_t product =
        currentMode() == VirtualMode::Bootloader ? wire::kTiraBootloaderProductId : wire::kTiraProductId;
    return "virtual://0003:" + wire::usbIdText(wire::kTiraVendorId, product) + "." + std::to_string(currentInstance()) +
           "/vendor";
}

std::string VirtualTira::pointerCollectionPath() const {
    return "virtual://0003:" + wire::usbIdText(wire::kTiraVendorId, wire::kTiraProductId) + "." +
           std::to_string(currentInstance()) + "/pointer";
}

std::vector<std::string> VirtualTira::currentPaths() const {
    // The bootloader shows only its vendor collection.
    if (currentMode() == VirtualMode::Bootloader) return {vendorCollectionPath()};
    return {pointerCollectionPath(), vendorCollectionPath()};
}

std::filesystem::path VirtualTira::stateFile() const { return shared_ ? shared_->file : std::filesystem::path(); }

platform::HidError VirtualTira::sharedFailure() const { return {platform::HidErrorKind::Other, sharedError_}; }

bool VirtualTira::shareStateThrough(const std::filesystem::path& stateFile, VirtualTiraState initial,
                                    std::string* error) {
    auto shared = std::make_unique<Shared>();
    shared->file = stateFile;
    // Beside the file itself, wherever links lead, so that every way to it takes one lock.
    std::error_code ec;
    std::filesystem::path real = std::filesystem::weakly_canonical(stateFile, ec);
    if (ec || real.empty()) real = stateFile;
    shared->lockFile = real;
    shared->lockFile += ".lock";
    if (!real.parent_path().empty()) std::filesystem::create_directories(real.parent_path(), ec);
    shared->initial = initial;
    shared->base = initial;
    state_ = std::move(initial);
    restart_.reset();
    shared_ = std::move(shared);
    // The first look: the file's mouse becomes this one (created when missing).
    if (!syncWithSharedState(error)) {
        shared_.reset();
        return false;
    }
    return true;
}

bool VirtualTira::syncWithSharedState(std::string* error) {
    SharedScope scope(*this);
    bool kept = scope.open();
    if (kept) {
        settle();
        kept = scope.end();
    }
    if (!kept && error != nullptr) *error = sharedError_;
    return kept;
}

bool VirtualTira::change(const std::function<void()>& edit) {
    SharedScope scope(*this);
    if (!scope.open()) return false;
    edit();
    return scope.end();
}

bool VirtualTira::beginShared() {
    if (!shared_ || sharedDepth_++ > 0) return true;
    Shared& shared = *shared_;
    // Without the lock the mouse can still be read (a folder this user may not write);
    // a change is then refused, never written unlocked.
    const platform::FileOutcome locked = shared.lock.lock(shared.lockFile);
    shared.lockProblem = locked ? std::string() : io::describeFailure(shared.lockFile, locked.reason);

    std::string reason;
    bool missing = false;
    const auto bytes = io::readWholeFile(shared.file, &reason, io::kMaxFileBytes, &missing);
    VirtualTiraState remote;
    std::string text;
    if (bytes) {
        text.assign(bytes->begin(), bytes->end());
        if (text == shared.baseText && !shared.fileMissing) {
            remote = shared.base;
        } else if (auto parsed = parseVirtualTiraState(text, &reason)) {
            remote = std::move(*parsed);
        } else {
            reason = io::describeFailure(shared.file, reason);
        }
    } else if (missing) {
        remote = shared.initial;
    }
    if (!reason.empty() && !missing) {
        sharedError_ = "cannot use the virtual mouse: " + reason;
        shared.lock.unlock();
        sharedDepth_ = 0;
        return false;
    }
    adopt(mergeVirtualTiraState(shared.base, state_, remote));
    shared.base = std::move(remote);
    shared.baseText = std::move(text);
    shared.fileMissing = missing;
    shared.before = state_;
    shared.restartBefore = restart_;
    return true;
}

bool VirtualTira::endShared() {
    if (!shared_ || --sharedDepth_ > 0) return true;
    Shared& shared = *shared_;
    bool kept = true;
    if (state_ != shared.base || shared.fileMissing) {
        const bool changed = state_ != shared.base;
        std::string problem;
        if (!shared.lock.held()) {
            problem = "cannot lock the virtual mouse's state: " + shared.lockProblem;
        } else {
            const std::string text = serializeVirtualTiraState(state_);
            const io::FileResult written =
                io::writeFileAtomically(shared.file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
            if (written) {
                shared.base = state_;
                shared.baseText = text;
                shared.fileMissing = false;
            } else {
                problem = "cannot keep the virtual mouse's state: " + written.message;
            }
        }
        // A missing file that cannot be made loses nothing: it would only hold what
        // `initial` holds. A change that cannot be kept did not happen.
        if (!problem.empty() && changed) {
            kept = false;
            sharedError_ = problem;
            state_ = shared.before;
            restart_ = shared.restartBefore;
            firmware_->reset();
            bootloader_->reset();
        }
    }
    shared.lock.unlock();
    if (kept) sharedError_.clear();
    return kept;
}

void VirtualTira::adopt(VirtualTiraState merged) {
    const bool wasOnBus = onBus();
    const std::vector<std::string> oldPaths = currentPaths();
    state_ = std::move(merged);
    // A restart timed here holds only while the mouse is still the one it restarts into.
    if (restart_ && (!state_.plugged || state_.plugCount != restart_->toInstance)) restart_.reset();
    const bool nowOnBus = onBus();
    const std::vector<std::string> newPaths = currentPaths();
    const bool otherDevice = oldPaths != newPaths;
    if (wasOnBus && (!nowOnBus || otherDevice)) notify(oldPaths, false);
    if (nowOnBus && (!wasOnBus || otherDevice)) cameUp();
}

std::uint16_t VirtualTira::currentProductId() {
    SharedScope scope(*this);
    if (!scope.open()) return 0;
    settle();
    const std::uint16_t product = !onBus()                                   ? 0
                                  : currentMode() == VirtualMode::Bootloader ? wire::kTiraBootloaderProductId
                                                                             : wire::kTiraProductId;
    scope.end();
    return product;
}

std::vector<platform::HidInterfaceInfo> VirtualTira::enumerate() {
    SharedScope scope(*this);
    if (!scope.open()) return {};
    settle();
    std::vector<platform::HidInterfaceInfo> list;
    if (onBus() && currentMode() == VirtualMode::Bootloader) {
        list = {{vendorCollectionPath(), wire::kTiraVendorId, wire::kTiraBootloaderProductId,
                 wire::kTiraVendorUsagePage, wire::kTiraVendorUsage}};
    } else if (onBus()) {
        // The pointer collection comes first, as it often does on a real system.
        list = {
            {pointerCollectionPath(), wire::kTiraVendorId, wire::kTiraProductId, 0x0001, 0x0002},
            {vendorCollectionPath(), wire::kTiraVendorId, wire::kTiraProductId, wire::kTiraVendorUsagePage,
             wire::kTiraVendorUsage},
        };
    }
    if (!scope.end()) return {};
    return list;
}

std::unique_ptr<platform::HidDevice> VirtualTira::open(const std::string& path, platform::HidError& error) {
    SharedScope scope(*this);
    if (!scope.open()) {
        error = sharedFailure();
        return nullptr;
    }
    settle();
    const std::vector<std::string> paths = currentPaths();
    const bool found = onBus() && std::find(paths.begin(), paths.end(), path) != paths.end();
    const std::uint32_t instance = currentInstance();
    if (!scope.end()) {
        error = sharedFailure();
        return nullptr;
    }
    if (!found) {
        error = {platform::HidErrorKind::DeviceGone, path + ": no such device"};
        return nullptr;
    }
    error = platform::HidError::ok();
    return std::make_unique<Handle>(*this, instance);
}

const std::vector<wire::CommandReport>& VirtualTira::commandsReceived() const { return firmware_->commandsReceived(); }

void VirtualTira::scheduleRestart(VirtualMode into, std::uint32_t arrivalMs) {
    Restart restart;
    restart.fromMode = currentMode();
    restart.fromInstance = currentInstance();
    restart.leaveAt = clock_.nowMs() + state_.restartTimes.leaveMs;
    if (arrivalMs != RestartTimes::kNeverMs) restart.arriveAt = restart.leaveAt + arrivalMs;
    // Everyone else finds the mouse as it will come up; this process times the way there.
    state_.mode = into;
    ++state_.plugCount;
    state_.flash.started = false;
    restart.toInstance = state_.plugCount;
    restart_ = restart;
}

void VirtualTira::cameUp() {
    firmware_->reset();
    bootloader_->reset();
    notify(currentPaths(), true);
}

void VirtualTira::comeUp(VirtualMode mode) {
    state_.mode = mode;
    ++state_.plugCount;
    state_.flash.started = false;
    cameUp();
}

void VirtualTira::settle() {
    if (!restart_ || !state_.plugged) return;
    const std::uint64_t now = clock_.nowMs();
    if (!restart_->left && now >= restart_->leaveAt) {
        notify(currentPaths(), false);
        restart_->left = true;
        state_.faults.dropQueuedStatuses();
    }
    if (restart_->left && restart_->arriveAt && now >= *restart_->arriveAt) {
        restart_.reset();
        cameUp();
    }
}

void VirtualTira::notify(const std::vector<std::string>& paths, bool arrived) {
    if (!listener_) return;
    for (const std::string& path : paths) listener_(path, arrived);
}

void VirtualTira::unplugNow() {
    if (!state_.plugged) return;
    const bool wasOnBus = onBus();
    const std::vector<std::string> paths = currentPaths();
    state_.plugged = false;
    // Power is gone: a restart in progress ends here.
    restart_.reset();
    state_.faults.dropQueuedStatuses();
    if (wasOnBus) notify(paths, false);
}

void VirtualTira::plugNow() {
    if (state_.plugged) return;
    state_.plugged = true;
    // Without intact firmware the mouse can only start its bootloader.
    comeUp(state_.firmwareIntact ? VirtualMode::Normal : VirtualMode::Bootloader);
}

bool VirtualTira::unplug() {
    return change([this] { unplugNow(); });
}

bool VirtualTira::plug() {
    return change([this] { plugNow(); });
}

bool VirtualTira::pressProfileButton() {
    return change([this] {
        state_.activeProfile = static_cast<std::uint8_t>((state_.activeProfile + 1) % profiles::kProfileCount);
    });
}

bool VirtualTira::selectProfileOnMouse(std::uint8_t index) {
    return change([this, index] {
        if (index < profiles::kProfileCount) state_.activeProfile = index;
    });
}

bool VirtualTira::setFirmwareVersion(std::uint16_t hundredths) {
    return change([this, hundredths] { state_.firmwareVersion = hundredths; });
}

bool VirtualTira::setSurfaceQuality(std::uint8_t quality) {
    return change([this, quality] { state_.surfaceQuality = quality; });
}

bool VirtualTira::setControllerTag(std::string tag) {
    return change([this, &tag] { state_.controllerTag = std::move(tag); });
}

platform::HidError VirtualTira::beforeReport(bool isSet, std::uint32_t instance) {
    settle();
    ++(isSet ? setCount_ : getCount_);
    const FaultPlan::Hit hit = state_.faults.countReport(isSet);
    if (hit.unplug) unplugNow();
    if (!onBus() || instance != currentInstance())
        return {platform::HidErrorKind::DeviceGone, "the mouse was unplugged"};
    if (hit.error) return {*hit.error, "injected fault"};
    return platform::HidError::ok();
}

platform::HidError VirtualTira::handleSet(std::uint32_t instance, std::span<const std::uint8_t> report) {
    SharedScope scope(*this);
    platform::HidError error = scope.open() ? beforeReport(true, instance) : sharedFailure();
    if (!error.failed()) {
        error = currentMode() == VirtualMode::Bootloader ? bootloader_->set(report) : firmware_->set(report);
    }
    if (scope.open() && !scope.end()) error = sharedFailure();
    trace_.record(clock_.nowMs(), "set", report, error);
    return error;
}

platform::HidError VirtualTira::handleGet(std::uint32_t instance, std::span<std::uint8_t> report) {
    SharedScope scope(*this);
    platform::HidError error = scope.open() ? beforeReport(false, instance) : sharedFailure();
    if (!error.failed()) {
        error = currentMode() == VirtualMode::Bootloader ? bootloader_->get(report) : firmware_->get(report);
    }
    if (scope.open() && !scope.end()) error = sharedFailure();
    trace_.record(clock_.nowMs(), "get", report, error);
    return error;
}

} // namespace tira::sim
