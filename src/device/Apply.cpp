#include "device/Apply.h"

namespace tira {

ApplyDeviceResult ApplyProfilesToMouse(MouseLink& link, const std::array<Profile, kProfileCount>& profiles,
                                       std::size_t current) {
    ApplyDeviceResult result;
    if (!link.devicePresent() && !link.OpenMouseDevice()) {
        const HidError& error = link.lastError();
        result.reason = error.failed() ? "it cannot be opened: " + HidErrorText(error) : "no TIRA is connected";
        result.writes.fill({DeviceResult::Failed, {HidErrorKind::NotOpen, "no mouse is open"}});
        link.Close();
        result.message = kMouseNotFoundMessage;
        return result;
    }
    for (std::size_t i = 0; i < kProfileCount; ++i) result.writes[i] = WriteProfileImage(link, profiles[i]);
    const std::uint8_t index = current < kProfileCount ? profiles[current].index : 0;
    if (const CommandResult activated = ActivateProfile(link, index); !activated.done()) {
        result.reason = "activating profile " + std::to_string(index + 1) + ": " + activated.reason();
        result.message = kMouseNotFoundMessage;
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace tira
