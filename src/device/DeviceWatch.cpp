#include "device/DeviceWatch.h"

namespace tira::device {

namespace {
bool containsAfterFirst(std::string_view path, std::string_view upper, std::string_view lower) {
    const std::size_t u = path.find(upper, 1);
    const std::size_t l = path.find(lower, 1);
    return u != std::string_view::npos || l != std::string_view::npos;
}
} // namespace

bool isTiraInterfacePath(std::string_view path) {
    return containsAfterFirst(path, "22D4", "22d4") && containsAfterFirst(path, "130C", "130c");
}

std::optional<std::string> DeviceWatch::onArrival(std::string_view path) {
    if (!isTiraInterfacePath(path)) return std::nullopt;
    link_.clock().sleepMs(kArrivalSettleMs);
    if (!link_.devicePresent() && !link_.openMouseDevice()) return std::nullopt;
    FirmwareVersionRecord record;
    if (!readFirmwareVersion(link_, record).done()) return std::string(wire::kUnknownVersionText);
    return wire::firmwareVersionText(record.version);
}

std::optional<std::string> DeviceWatch::onRemoval(std::string_view path) {
    if (!isTiraInterfacePath(path)) return std::nullopt;
    link_.clearDevicePresent();
    link_.close();
    return std::string(wire::kUnknownVersionText);
}

DeviceWatch::PollResult
DeviceWatch::pollActiveProfile(bool windowInFront, bool applying,
                               const std::array<profiles::Profile, profiles::kProfileCount>& profiles) {
    PollResult result;
    if (!link_.isOpen() || !windowInFront || applying) return result;
    std::uint8_t index = 0;
    if (!readActiveProfile(link_, index).done()) return result;
    if (index == lastSeen_) return result;
    lastSeen_ = index;
    result.changed = true;
    for (std::size_t i = 0; i < profiles::kProfileCount; ++i) {
        if (profiles[i].index == index) {
            result.profileToSelect = i;
            break;
        }
    }
    return result;
}

} // namespace tira::device
