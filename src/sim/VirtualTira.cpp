#include "sim/VirtualTira.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "device/DeviceCommands.h"
#include "device/MouseLink.h"
#include "profiles/FileIo.h"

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

VirtualTira::VirtualTira(Clock& clock, VirtualTiraState state) : clock_(clock), state_(std::move(state)) {}
VirtualTira::~VirtualTira() = default;

std::string VirtualTira::vendorCollectionPath() const {
    return "virtual://0003:22D4:130C." + std::to_string(state_.plugCount) + "/vendor";
}

std::string VirtualTira::pointerCollectionPath() const {
    return "virtual://0003:22D4:130C." + std::to_string(state_.plugCount) + "/pointer";
}

std::vector<HidInterfaceInfo> VirtualTira::enumerate() {
    if (!state_.plugged) return {};
    // The pointer collection comes first, as it often does on a real system.
    return {
        {pointerCollectionPath(), kTiraVendorId, kTiraProductId, 0x0001, 0x0002},
        {vendorCollectionPath(), kTiraVendorId, kTiraProductId, kTiraVendorUsagePage, kTiraVendorUsage},
    };
}

std::unique_ptr<HidDevice> VirtualTira::open(const std::string& path, HidError& error) {
    if (!state_.plugged || (path != vendorCollectionPath() && path != pointerCollectionPath())) {
        error = {HidErrorKind::DeviceGone, path + ": no such device"};
        return nullptr;
    }
    error = HidError::ok();
    return std::make_unique<Handle>(*this, state_.plugCount);
}

void VirtualTira::pressProfileButton() {
    state_.activeProfile = static_cast<std::uint8_t>((state_.activeProfile + 1) % kProfileCount);
}

void VirtualTira::selectProfileOnMouse(std::uint8_t index) {
    if (index < kProfileCount) state_.activeProfile = index;
}

void VirtualTira::notify(bool arrived) {
    if (!listener_) return;
    listener_(pointerCollectionPath(), arrived);
    listener_(vendorCollectionPath(), arrived);
}

void VirtualTira::unplug() {
    if (!state_.plugged) return;
    state_.plugged = false;
    queuedStatuses_.clear();
    notify(false);
}

void VirtualTira::plug() {
    if (state_.plugged) return;
    state_.plugged = true;
    ++state_.plugCount;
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
    ++reportCount_;
    const int count = static_cast<int>(isSet ? ++setCount_ : ++getCount_);
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (it->unplug && it->at == static_cast<int>(reportCount_)) {
            faults_.erase(it);
            unplug();
            break;
        }
    }
    if (!state_.plugged || instance != state_.plugCount) return {HidErrorKind::DeviceGone, "the mouse was unplugged"};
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
    default:
        return answer(kStatusRejected, 0);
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
        if (report.empty()) {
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
    if (!error.failed() && (report.size() != kCommandReportSize || report[0] != kCommandReportId)) {
        error = {HidErrorKind::InvalidParameter, "only the 64-byte command report can be read"};
    }
    if (!error.failed()) {
        CommandReport out = reply_;
        if (!queuedStatuses_.empty()) {
            out = CommandReport{};
            out[0] = kCommandReportId;
            out[commands::kStatusByte] = queuedStatuses_.front();
            queuedStatuses_.pop_front();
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
    *trace_ << "{\"t\":" << clock_.nowMs() << ",\"dir\":\"" << direction << "\",\"id\":"
            << (bytes.empty() ? 0 : int{bytes[0]});
    if (error.failed()) {
        *trace_ << ",\"error\":" << WindowsErrorNumber(error.kind);
    } else {
        *trace_ << ",\"hex\":\"" << hex(bytes) << '"';
    }
    *trace_ << "}\n";
    trace_->flush();
}

std::string VirtualTira::serializeState() const {
    std::ostringstream out;
    out << kStateHeader << '\n'
        << "plugged " << (state_.plugged ? 1 : 0) << '\n'
        << "plugCount " << state_.plugCount << '\n'
        << "firmwareVersion " << state_.firmwareVersion << '\n'
        << "activeProfile " << int{state_.activeProfile} << '\n'
        << "storedLiftOff " << int{state_.storedLiftOff} << '\n'
        << "testedLiftOff " << int{state_.testedLiftOff} << '\n'
        << "surfaceQuality " << int{state_.surfaceQuality} << '\n';
    for (std::size_t i = 0; i < kProfileCount; ++i) out << "image" << i << ' ' << hex(state_.images[i]) << '\n';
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
        if (value.empty() || value.size() > 10 || value.find_first_not_of("0123456789") != std::string::npos) return false;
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
        } else {
            return fail("unknown field: " + key);
        }
        if (!ok) return fail("bad value for " + key);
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
