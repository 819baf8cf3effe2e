#include "device/Apply.h"

#include <algorithm>

#include "device/LinkTexts.h"

namespace tira::device {

ApplyDeviceResult applyProfilesToMouse(MouseLink& link,
                                       const std::array<profiles::Profile, profiles::kProfileCount>& profiles,
                                       std::size_t current,
                                       const std::array<bool, profiles::kProfileCount>& withhold) {
    ApplyDeviceResult result;
    if (!link.devicePresent() && !link.openMouseDevice()) {
        const platform::HidError& error = link.lastError();
        result.openError = error;
        result.reason = error.failed() ? "it cannot be opened: " + platform::hidErrorText(error) : kNoMouseConnected;
        result.writes.fill({DeviceResult::Failed, {platform::HidErrorKind::NotOpen, kNoMouseOpen}});
        link.close();
        result.message = kMouseNotFoundMessage;
        return result;
    }
    result.opened = true;
    result.withheld = withhold;
    for (std::size_t i = 0; i < profiles::kProfileCount; ++i) {
        result.writes[i] = withhold[i] ? CommandResult{DeviceResult::Failed, {platform::HidErrorKind::None, {}}}
                                       : writeProfileImage(link, profiles[i]);
    }
    const std::uint8_t index = current < profiles::kProfileCount ? profiles[current].index : 0;
    result.activatedProfile = index + 1;
    result.activation = activateProfile(link, index);
    if (!result.activation.done()) {
        result.reason = "activating profile " + std::to_string(index + 1) + ": " + result.activation.reason();
        result.message = kMouseNotFoundMessage;
        return result;
    }
    result.ok = true;
    return result;
}

bool ApplyDeviceResult::complete() const {
    return ok && std::all_of(writes.begin(), writes.end(), [](const CommandResult& write) { return write.done(); });
}

} // namespace tira::device
