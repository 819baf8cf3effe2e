#pragma once
// What the main window does with the mouse outside the pages and Apply (device/Apply.h):
// plug and unplug, and following the profile the user picks on the mouse.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "device/DeviceCommands.h"
#include "device/MouseLink.h"
#include "profiles/Profile.h"

namespace tira::device {

inline constexpr std::uint32_t kArrivalSettleMs = 900;

// True for an interface path of the mouse: it holds "22D4" or "22d4" and "130C" or
// "130c", each somewhere after its first character.
bool isTiraInterfacePath(std::string_view path);

// The configuration program keeps one with its link to the mouse (desktop's
// MouseAccess); the main window calls it from its device notifications and its
// two-second timer.
class DeviceWatch {
public:
    explicit DeviceWatch(MouseLink& link) : link_(link) {}

    // A device interface arrived. For the mouse: wait for it to settle, open it if
    // needed and read its firmware version. Returns the firmware label's new text,
    // or nullopt when the label stays as it is (another device, or it did not open).
    std::optional<std::string> onArrival(std::string_view path);
    // A device interface went away. For the mouse: close the link. Returns "-.--"
    // for the firmware label, or nullopt for another device.
    std::optional<std::string> onRemoval(std::string_view path);

    struct PollResult {
        bool changed = false;                       // the mouse reported a new active profile
        std::optional<std::size_t> profileToSelect; // which of the five to switch to, if any has that index
    };
    // The two-second poll. Skipped while no device is open, the window is not in
    // front or Apply runs. On `changed` the caller switches to `profileToSelect`
    // (when set) and applies the current profile's system settings.
    PollResult pollActiveProfile(bool windowInFront, bool applying,
                                 const std::array<profiles::Profile, profiles::kProfileCount>& profiles);

    std::uint8_t lastSeenActiveProfile() const { return lastSeen_; }
    // The program itself made `index` the active profile (for the application in
    // front): the poll takes it as known, not as the mouse's own button.
    void noteActivated(std::uint8_t index) { lastSeen_ = index; }

private:
    MouseLink& link_;
    std::uint8_t lastSeen_ = 0xFF; // so the first reading always counts as a change
};

} // namespace tira::device
