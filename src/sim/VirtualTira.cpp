#include "sim/VirtualTira.h"

#include <algorithm>

#include "sim/VirtualBootloader.h"

namespace tira::sim {

// An open interface of one device instance; it stops working once that instance
// is unplugged, as a real handle does.
class VirtualTira::Handle final : public HidDevice {
public:
    Handle(VirtualTira& mouse, std::uint32_t instance) : mouse_(mouse), instance_(instance) {}
    HidError setFeature(std::span<const std::uint8_t> report) override { return mouse_.handleSet(instance_, report); }
    HidError getFeature(std::span<std::uint8_t> report) override { return mouse_.handleGet(instance_, report); }

private:
    VirtualTira& mouse_;
    std::uint32_t instance_;
};

VirtualTira::VirtualTira(Clock& clock, VirtualTiraState state)
    : clock_(clock), state_(std::move(state)), firmware_(std::make_unique<VirtualFirmware>(*this)),
      bootloader_(std::make_unique<VirtualBootloader>(*this)) {}
VirtualTira::~VirtualTira() = default;

// Paths in the form hidraw gives a HID device: bus, vendor, product, instance.
std::string VirtualTira::vendorCollectionPath() const {
    const std::uint16_t product = state_.mode == VirtualMode::Bootloader ? kTiraBootloaderProductId : kTiraProductId;
    return "virtual://0003:" + UsbIdText(kTiraVendorId, product) + "." + std::to_string(state_.plugCount) + "/vendor";
}

std::string VirtualTira::pointerCollectionPath() const {
    return "virtual://0003:" + UsbIdText(kTiraVendorId, kTiraProductId) + "." + std::to_string(state_.plugCount) +
           "/pointer";
}

std::vector<std::string> VirtualTira::currentPaths() const {
    // The bootloader shows only its vendor collection.
    if (state_.mode == VirtualMode::Bootloader) return {vendorCollectionPath()};
    return {pointerCollectionPath(), vendorCollectionPath()};
}

std::uint16_t VirtualTira::currentProductId() {
    settle();
    if (!onBus()) return 0;
    return state_.mode == VirtualMode::Bootloader ? kTiraBootloaderProductId : kTiraProductId;
}

std::vector<HidInterfaceInfo> VirtualTira::enumerate() {
    settle();
    if (!onBus()) return {};
    if (state_.mode == VirtualMode::Bootloader) {
        return {
            {vendorCollectionPath(), kTiraVendorId, kTiraBootloaderProductId, kTiraVendorUsagePage, kTiraVendorUsage}};
    }
    // The pointer collection comes first, as it often does on a real system.
    return {
        {pointerCollectionPath(), kTiraVendorId, kTiraProductId, 0x0001, 0x0002},
        {vendorCollectionPath(), kTiraVendorId, kTiraProductId, kTiraVendorUsagePage, kTiraVendorUsage},
    };
}

std::unique_ptr<HidDevice> VirtualTira::open(const std::string& path, HidError& error) {
    settle();
    const std::vector<std::string> paths = currentPaths();
    if (!onBus() || std::find(paths.begin(), paths.end(), path) == paths.end()) {
        error = {HidErrorKind::DeviceGone, path + ": no such device"};
        return nullptr;
    }
    error = HidError::ok();
    return std::make_unique<Handle>(*this, state_.plugCount);
}

const std::vector<CommandReport>& VirtualTira::commandsReceived() const { return firmware_->commandsReceived(); }

void VirtualTira::scheduleRestart(VirtualMode into, std::uint32_t arrivalMs) {
    restarting_ = true;
    offBus_ = false;
    restartMode_ = into;
    leaveAt_ = clock_.nowMs() + restartTimes_.leaveMs;
    if (arrivalMs == RestartTimes::kNeverMs) {
        arriveAt_.reset();
    } else {
        arriveAt_ = leaveAt_ + arrivalMs;
    }
}

void VirtualTira::comeUp(VirtualMode mode) {
    state_.mode = mode;
    ++state_.plugCount;
    state_.flash.started = false;
    firmware_->reset();
    bootloader_->reset();
    notify(true);
}

void VirtualTira::settle() {
    if (!restarting_ || !state_.plugged) return;
    const std::uint64_t now = clock_.nowMs();
    if (!offBus_ && now >= leaveAt_) {
        notify(false);
        offBus_ = true;
        faults_.dropQueuedStatuses();
    }
    if (offBus_ && arriveAt_ && now >= *arriveAt_) {
        restarting_ = false;
        offBus_ = false;
        comeUp(restartMode_);
    }
}

void VirtualTira::pressProfileButton() {
    state_.activeProfile = static_cast<std::uint8_t>((state_.activeProfile + 1) % kProfileCount);
}

void VirtualTira::selectProfileOnMouse(std::uint8_t index) {
    if (index < kProfileCount) state_.activeProfile = index;
}

void VirtualTira::notify(bool arrived) {
    if (!listener_) return;
    for (const std::string& path : currentPaths()) listener_(path, arrived);
}

void VirtualTira::unplug() {
    if (!state_.plugged) return;
    const bool wasOnBus = onBus();
    state_.plugged = false;
    // Power is gone: a restart in progress ends here.
    restarting_ = false;
    offBus_ = false;
    faults_.dropQueuedStatuses();
    if (wasOnBus) notify(false);
}

void VirtualTira::plug() {
    if (state_.plugged) return;
    state_.plugged = true;
    // Without intact firmware the mouse can only start its bootloader.
    comeUp(state_.firmwareIntact ? VirtualMode::Normal : VirtualMode::Bootloader);
}

HidError VirtualTira::beforeReport(bool isSet, std::uint32_t instance) {
    settle();
    if (faults_.countReport(isSet)) unplug();
    if (!onBus() || instance != state_.plugCount) return {HidErrorKind::DeviceGone, "the mouse was unplugged"};
    if (const std::optional<HidErrorKind> kind = faults_.takeError(isSet)) return {*kind, "injected fault"};
    return HidError::ok();
}

HidError VirtualTira::handleSet(std::uint32_t instance, std::span<const std::uint8_t> report) {
    HidError error = beforeReport(true, instance);
    if (!error.failed()) {
        error = state_.mode == VirtualMode::Bootloader ? bootloader_->set(report) : firmware_->set(report);
    }
    trace_.record(clock_.nowMs(), "set", report, error);
    return error;
}

HidError VirtualTira::handleGet(std::uint32_t instance, std::span<std::uint8_t> report) {
    HidError error = beforeReport(false, instance);
    if (!error.failed()) {
        error = state_.mode == VirtualMode::Bootloader ? bootloader_->get(report) : firmware_->get(report);
    }
    trace_.record(clock_.nowMs(), "get", report, error);
    return error;
}

VirtualTiraState VirtualTira::persistentState() const {
    VirtualTiraState state = state_;
    if (restarting_ && state.plugged) {
        state.mode = restartMode_;
        ++state.plugCount;
        state.flash.started = false;
    }
    return state;
}

} // namespace tira::sim
