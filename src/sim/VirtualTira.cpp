#include "sim/VirtualTira.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "device/DeviceCommands.h"
#include "device/MouseLink.h"
#include "profiles/FileIo.h"
#include "sim/VirtualBootloader.h"
#include "updater/FirmwarePackage.h"

namespace tira::sim {

namespace {

constexpr const char* kStateHeader = "tira-virtual-mouse 1";
// Reply bytes 22-33 of the version command: the firmware's build tag.
constexpr std::array<std::uint8_t, commands::kFirmwareExtraSize> kBuildTag{'V', 'I', 'R', 'T', 'U', 'A',
                                                                           'L', '-', 'T', 'I', 'R', 'A'};

std::string hex(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 0x0F];
    }
    return text;
}

bool unhex(const std::string& text, std::span<std::uint8_t> out) {
    if (text.size() != out.size() * 2) return false;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int high = nibble(text[2 * i]);
        const int low = nibble(text[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        out[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return true;
}

} // namespace

std::uint16_t VirtualImageVersion(std::span<const std::uint8_t> image) {
    const std::size_t at = kImageVersionMarkerOffset;
    if (image.size() < at + kImageVersionMarker.size() + 2) return 0;
    if (!std::equal(kImageVersionMarker.begin(), kImageVersionMarker.end(),
                    image.begin() + static_cast<std::ptrdiff_t>(at))) {
        return 0;
    }
    const std::size_t version = at + kImageVersionMarker.size();
    return static_cast<std::uint16_t>(image[version] | image[version + 1] << 8);
}

std::vector<std::uint8_t> MakeVirtualFirmwareImage(std::uint16_t version, std::size_t length, std::uint32_t seed) {
    std::vector<std::uint8_t> image(length);
    std::uint32_t x = seed * 2654435761u + 0x9E3779B9u;
    for (std::uint8_t& byte : image) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        byte = static_cast<std::uint8_t>(x >> 24);
    }
    const std::size_t at = kImageVersionMarkerOffset;
    if (length >= at + kImageVersionMarker.size() + 2) {
        std::copy(kImageVersionMarker.begin(), kImageVersionMarker.end(),
                  image.begin() + static_cast<std::ptrdiff_t>(at));
        image[at + 4] = static_cast<std::uint8_t>(version & 0xFF);
        image[at + 5] = static_cast<std::uint8_t>(version >> 8);
    }
    return image;
}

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
    : clock_(clock), state_(std::move(state)), bootloader_(std::make_unique<VirtualBootloader>(*this)) {}
VirtualTira::~VirtualTira() = default;

std::string VirtualTira::vendorCollectionPath() const {
    const char* product = state_.mode == VirtualMode::Bootloader ? "130B" : "130C";
    return std::string("virtual://0003:22D4:") + product + "." + std::to_string(state_.plugCount) + "/vendor";
}

std::string VirtualTira::pointerCollectionPath() const {
    return "virtual://0003:22D4:130C." + std::to_string(state_.plugCount) + "/pointer";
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

void VirtualTira::settle() {
    if (!restarting_ || !state_.plugged) return;
    const std::uint64_t now = clock_.nowMs();
    if (!offBus_ && now >= leaveAt_) {
        notify(false);
        offBus_ = true;
        queuedStatuses_.clear();
    }
    if (offBus_ && arriveAt_ && now >= *arriveAt_) {
        restarting_ = false;
        offBus_ = false;
        state_.mode = restartMode_;
        ++state_.plugCount;
        state_.flash.started = false;
        bootloader_->reset();
        reply_ = CommandReport{};
        reply_[0] = kCommandReportId;
        notify(true);
    }
}

std::optional<std::uint8_t> VirtualTira::takeQueuedStatus() {
    if (queuedStatuses_.empty()) return std::nullopt;
    const std::uint8_t status = queuedStatuses_.front();
    queuedStatuses_.pop_front();
    return status;
}

void VirtualTira::clearFaults() {
    faults_.clear();
    queuedStatuses_.clear();
    bootloader_->clearFaults();
}

void VirtualTira::wrongReadBackSums(std::uint8_t blockNumber, int times) {
    bootloader_->wrongReadBackSums(blockNumber, times);
}

void VirtualTira::corruptNextWrite(std::uint8_t blockNumber) { bootloader_->corruptNextWrite(blockNumber); }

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
    queuedStatuses_.clear();
    if (wasOnBus) notify(false);
}

void VirtualTira::plug() {
    if (state_.plugged) return;
    state_.plugged = true;
    ++state_.plugCount;
    // Without intact firmware the mouse can only start its bootloader.
    state_.mode = state_.firmwareIntact ? VirtualMode::Normal : VirtualMode::Bootloader;
    state_.flash.started = false;
    bootloader_->reset();
    reply_ = CommandReport{};
    reply_[0] = kCommandReportId;
    notify(true);
}

void VirtualTira::queueReplyStatuses(std::vector<std::uint8_t> statuses) {
    queuedStatuses_.insert(queuedStatuses_.end(), statuses.begin(), statuses.end());
}

void VirtualTira::failSetFeature(int nth, HidErrorKind kind) {
    faults_.push_back({static_cast<int>(setCount_) + nth, kind, true, false});
}

void VirtualTira::failGetFeature(int nth, HidErrorKind kind) {
    faults_.push_back({static_cast<int>(getCount_) + nth, kind, false, false});
}

void VirtualTira::unplugBeforeReport(int nth) {
    faults_.push_back({static_cast<int>(reportCount_) + nth, HidErrorKind::DeviceGone, false, true});
}

HidError VirtualTira::beforeReport(bool isSet, std::uint32_t instance) {
    settle();
    ++reportCount_;
    const int count = static_cast<int>(isSet ? ++setCount_ : ++getCount_);
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (it->unplug && it->at == static_cast<int>(reportCount_)) {
            faults_.erase(it);
            unplug();
            break;
        }
    }
    if (!onBus() || instance != state_.plugCount) return {HidErrorKind::DeviceGone, "the mouse was unplugged"};
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (!it->unplug && it->isSet == isSet && it->at == count) {
            const HidErrorKind kind = it->kind;
            faults_.erase(it);
            return {kind, "injected fault"};
        }
    }
    return HidError::ok();
}

void VirtualTira::answer(std::uint8_t status, std::uint32_t processingMs) {
    reply_ = CommandReport{};
    reply_[0] = kCommandReportId;
    reply_[commands::kStatusByte] = status;
    replyReadyAt_ = clock_.nowMs() + processingMs;
}

void VirtualTira::runCommand(const CommandReport& command) {
    using namespace commands;
    const std::uint8_t sub = command[kSubCommandByte];
    const std::uint8_t argument = command[kArgumentByte];
    switch (command[kCommandByte]) {
    case kFirmwareVersion:
        answer(kStatusDone, times_.firmwareVersionMs);
        reply_[kReplyData] = static_cast<std::uint8_t>(state_.firmwareVersion & 0xFF);
        reply_[kReplyData + 1] = static_cast<std::uint8_t>(state_.firmwareVersion >> 8);
        std::copy(kBuildTag.begin(), kBuildTag.end(), reply_.begin() + kFirmwareExtra);
        return;
    case updater::kReadControllerTag:
        answer(kStatusDone, times_.controllerTagMs);
        std::copy_n(state_.controllerTag.begin(), std::min(state_.controllerTag.size(), updater::kTagSize),
                    reply_.begin() + updater::kTagOffset);
        return;
    case updater::kEnterBootloader:
        if (!std::equal(state_.bootloaderRequest.begin(), state_.bootloaderRequest.end(),
                        command.begin() + updater::kBootloaderRequestOffset)) {
            return answer(kStatusRejected, 0);
        }
        answer(kStatusDone, times_.enterBootloaderMs);
        scheduleRestart(VirtualMode::Bootloader, restartTimes_.bootloaderArrivalMs);
        return;
    case kActiveProfile:
        answer(kStatusDone, times_.activeProfileMs);
        reply_[kReplyData] = state_.activeProfile;
        return;
    case kActivateProfile:
        if (argument >= kProfileCount) return answer(kStatusRejected, 0);
        state_.activeProfile = argument;
        return answer(kStatusDone, times_.activateMs);
    case kSurface:
        if (sub == kSurfaceStart) return answer(kStatusDone, times_.surfaceMs);
        if (sub == kSurfaceRead) {
            answer(kStatusDone, times_.surfaceMs);
            reply_[kReplyData] = state_.surfaceQuality;
            return;
        }
        return answer(kStatusRejected, 0);
    case kLiftOff:
        if (argument > kMaxLiftOffDistance || (sub != kLiftOffTest && sub != kLiftOffSave)) {
            return answer(kStatusRejected, 0);
        }
        if (sub == kLiftOffTest) {
            state_.testedLiftOff = argument;
            return answer(kStatusDone, times_.liftOffTestMs);
        }
        state_.storedLiftOff = argument;
        state_.testedLiftOff = 0;
        return answer(kStatusDone, times_.liftOffSaveMs);
    default: return answer(kStatusRejected, 0);
    }
}

HidError VirtualTira::takeImageHalf(std::span<const std::uint8_t> report) {
    if (report.size() != kSettingsImageReportSize || report[1] != 0x08) {
        return {HidErrorKind::InvalidParameter, "malformed settings-image report"};
    }
    const std::uint8_t index = report[5];
    const std::uint8_t half = report[6];
    if (index >= kProfileCount || half > 1) {
        answer(kStatusRejected, 0);
        return HidError::ok();
    }
    std::copy_n(report.begin() + kReportImageOffset, kImageHalfSize,
                state_.images[index].begin() + static_cast<std::ptrdiff_t>(half * kImageHalfSize));
    answer(kStatusDone, times_.imageHalfMs);
    return HidError::ok();
}

HidError VirtualTira::handleSet(std::uint32_t instance, std::span<const std::uint8_t> report) {
    HidError error = beforeReport(true, instance);
    if (!error.failed()) {
        if (state_.mode == VirtualMode::Bootloader) {
            error = bootloader_->set(report);
        } else if (report.empty()) {
            error = {HidErrorKind::InvalidParameter, "empty report"};
        } else if (report[0] == kCommandReportId) {
            if (report.size() != kCommandReportSize) {
                error = {HidErrorKind::InvalidParameter, "command report of the wrong length"};
            } else {
                CommandReport command{};
                std::copy(report.begin(), report.end(), command.begin());
                commands_.push_back(command);
                runCommand(command);
            }
        } else if (report[0] == kSettingsImageReportId) {
            error = takeImageHalf(report);
        } else {
            error = {HidErrorKind::InvalidParameter, "unknown report id"};
        }
    }
    traceReport("set", report, error);
    return error;
}

HidError VirtualTira::handleGet(std::uint32_t instance, std::span<std::uint8_t> report) {
    HidError error = beforeReport(false, instance);
    if (!error.failed() && state_.mode == VirtualMode::Bootloader) {
        error = bootloader_->get(report);
        traceReport("get", report, error);
        return error;
    }
    if (!error.failed() && (report.size() != kCommandReportSize || report[0] != kCommandReportId)) {
        error = {HidErrorKind::InvalidParameter, "only the 64-byte command report can be read"};
    }
    if (!error.failed()) {
        CommandReport out = reply_;
        if (const auto queued = takeQueuedStatus()) {
            out = CommandReport{};
            out[0] = kCommandReportId;
            out[commands::kStatusByte] = *queued;
        } else if (clock_.nowMs() < replyReadyAt_) {
            out = CommandReport{};
            out[0] = kCommandReportId;
            out[commands::kStatusByte] = kStatusBusy;
        }
        std::copy(out.begin(), out.end(), report.begin());
    }
    traceReport("get", report, error);
    return error;
}

void VirtualTira::traceReport(const char* direction, std::span<const std::uint8_t> bytes, const HidError& error) {
    if (trace_ == nullptr) return;
    *trace_ << "{\"t\":" << clock_.nowMs() << ",\"dir\":\"" << direction
            << "\",\"id\":" << (bytes.empty() ? 0 : int{bytes[0]});
    if (error.failed()) {
        *trace_ << ",\"error\":" << WindowsErrorNumber(error.kind);
    } else {
        *trace_ << ",\"hex\":\"" << hex(bytes) << '"';
    }
    *trace_ << "}\n";
    trace_->flush();
}

std::string VirtualTira::serializeState() const {
    VirtualTiraState state = state_;
    if (restarting_ && state.plugged) {
        state.mode = restartMode_;
        ++state.plugCount;
        state.flash.started = false;
    }
    std::ostringstream out;
    out << kStateHeader << '\n'
        << "plugged " << (state.plugged ? 1 : 0) << '\n'
        << "plugCount " << state.plugCount << '\n'
        << "firmwareVersion " << state.firmwareVersion << '\n'
        << "activeProfile " << int{state.activeProfile} << '\n'
        << "storedLiftOff " << int{state.storedLiftOff} << '\n'
        << "testedLiftOff " << int{state.testedLiftOff} << '\n'
        << "surfaceQuality " << int{state.surfaceQuality} << '\n';
    for (std::size_t i = 0; i < kProfileCount; ++i) out << "image" << i << ' ' << hex(state.images[i]) << '\n';
    const std::span<const std::uint8_t> tag(reinterpret_cast<const std::uint8_t*>(state.controllerTag.data()),
                                            state.controllerTag.size());
    out << "controllerTag " << hex(tag) << '\n'
        << "mode " << (state.mode == VirtualMode::Bootloader ? "bootloader" : "normal") << '\n'
        << "firmwareIntact " << (state.firmwareIntact ? 1 : 0) << '\n'
        << "bootloaderTagReadable " << (state.bootloaderTagReadable ? 1 : 0) << '\n'
        << "bootloaderRequest " << hex(state.bootloaderRequest) << '\n'
        << "flashStarted " << (state.flash.started ? 1 : 0) << '\n'
        << "flashCount " << int{state.flash.announcedCount} << '\n'
        << "flashSum " << state.flash.announcedSum << '\n';
    // Always last: the field that checks its size against the count above.
    out << "flash " << hex(state.flash.bytes) << hex(state.flash.written) << '\n';
    return out.str();
}

std::optional<VirtualTiraState> VirtualTira::parseState(const std::string& text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<VirtualTiraState> {
        if (error != nullptr) *error = why;
        return std::nullopt;
    };
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kStateHeader) return fail("not a virtual mouse state");
    VirtualTiraState state;
    auto number = [](const std::string& value, unsigned long maximum, auto& field) {
        if (value.empty() || value.size() > 10 || value.find_first_not_of("0123456789") != std::string::npos)
            return false;
        const unsigned long parsed = std::stoul(value);
        if (parsed > maximum) return false;
        field = static_cast<std::remove_reference_t<decltype(field)>>(parsed);
        return true;
    };
    while (std::getline(in, line)) {
        const std::size_t space = line.find(' ');
        if (space == std::string::npos) return fail("malformed line: " + line.substr(0, 40));
        const std::string key = line.substr(0, space);
        const std::string value = line.substr(space + 1);
        bool ok = true;
        if (key == "plugged") {
            std::uint8_t plugged = 0;
            ok = number(value, 1, plugged);
            state.plugged = plugged != 0;
        } else if (key == "plugCount") {
            ok = number(value, 0xFFFFFFFFul, state.plugCount);
        } else if (key == "firmwareVersion") {
            ok = number(value, 0xFFFF, state.firmwareVersion);
        } else if (key == "activeProfile") {
            ok = number(value, kProfileCount - 1, state.activeProfile);
        } else if (key == "storedLiftOff") {
            ok = number(value, kMaxLiftOffDistance, state.storedLiftOff);
        } else if (key == "testedLiftOff") {
            ok = number(value, kMaxLiftOffDistance, state.testedLiftOff);
        } else if (key == "surfaceQuality") {
            ok = number(value, 0xFF, state.surfaceQuality);
        } else if (key.size() == 6 && key.starts_with("image") && key[5] >= '0' && key[5] < '0' + int{kProfileCount}) {
            ok = unhex(value, state.images[static_cast<std::size_t>(key[5] - '0')]);
        } else if (key == "controllerTag") {
            std::array<std::uint8_t, updater::kTagSize> tag{};
            const std::size_t size = value.size() / 2;
            ok = size <= tag.size() && unhex(value, std::span(tag).first(size));
            state.controllerTag.assign(tag.begin(), tag.begin() + static_cast<std::ptrdiff_t>(ok ? size : 0));
        } else if (key == "mode") {
            ok = value == "normal" || value == "bootloader";
            state.mode = value == "bootloader" ? VirtualMode::Bootloader : VirtualMode::Normal;
        } else if (key == "firmwareIntact" || key == "bootloaderTagReadable" || key == "flashStarted") {
            std::uint8_t flag = 0;
            ok = number(value, 1, flag);
            (key == "firmwareIntact"          ? state.firmwareIntact
             : key == "bootloaderTagReadable" ? state.bootloaderTagReadable
                                              : state.flash.started) = flag != 0;
        } else if (key == "bootloaderRequest") {
            ok = unhex(value, state.bootloaderRequest);
        } else if (key == "flashCount") {
            ok = number(value, updater::kMaxBlocks, state.flash.announcedCount);
        } else if (key == "flashSum") {
            ok = number(value, 0xFFFFFFFFul, state.flash.announcedSum);
        } else if (key == "flash") {
            const std::size_t count = state.flash.announcedCount;
            state.flash.bytes.assign(count * updater::kBlockSize, 0);
            state.flash.written.assign(count, 0);
            ok = value.size() == 2 * (state.flash.bytes.size() + count) &&
                 unhex(value.substr(0, 2 * state.flash.bytes.size()), state.flash.bytes) &&
                 unhex(value.substr(2 * state.flash.bytes.size()), state.flash.written);
        } else {
            return fail("unknown field: " + key);
        }
        if (!ok) return fail("bad value for " + key);
    }
    if (state.flash.bytes.size() != state.flash.announcedCount * updater::kBlockSize) {
        return fail("the flash does not match its block count");
    }
    return state;
}

bool VirtualTira::saveState(const std::filesystem::path& path, std::string* error) const {
    const std::string text = serializeState();
    const FileResult result =
        WriteFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    if (!result && error != nullptr) *error = result.message;
    return static_cast<bool>(result);
}

std::optional<VirtualTiraState> VirtualTira::loadState(const std::filesystem::path& path, std::string* error) {
    const auto bytes = ReadWholeFile(path, error);
    if (!bytes) return std::nullopt;
    std::string reason;
    auto state = parseState(std::string(bytes->begin(), bytes->end()), &reason);
    if (!state && error != nullptr) *error = DescribeFailure(path, reason);
    return state;
}

} // namespace tira::sim
