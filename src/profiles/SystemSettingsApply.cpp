/*
 * Hands a profile's pointer settings to the desktop through SystemMouseSettings. Each setter is
 * called even after an earlier one fails, and the result is true only when all that were called
 * succeed.
 */
#include "profiles/SystemSettingsApply.h"

#include <algorithm>

namespace tira::profiles {

platform::MouseAcceleration accelerationForLevel(std::int16_t level) {
    constexpr std::array<platform::MouseAcceleration, 3> levels{{{10, 0, 1}, {6, 10, 1}, {4, 8, 2}}};
    // Example: level 0 becomes 1 and gives {10, 0, 1}; level 7 becomes 3 and gives {4, 8, 2}.
    const int clamped = std::clamp<int>(level, 1, 3);
    return levels[static_cast<std::size_t>(clamped - 1)];
}

bool applySystemMouseSettings(const Profile* profile, platform::SystemMouseSettings& settings) {
    // With no profile, nothing is applied and the result is true.
    if (profile == nullptr) return true;
    // Example: a setting of 1100 gives 500.
    bool ok = settings.setDoubleClickTime(1600 - profile->doubleClickSetting);
    ok = settings.setMouseSpeed(2 * profile->pointerSpeed) && ok;
    // Lines take precedence over page; with neither set, the wheel setting is left as it is.
    if (profile->scrollByLines != 0) {
        ok = settings.setWheelScrollLines(profile->scrollLines) && ok;
    } else if (profile->scrollByPage != 0) {
        ok = settings.setWheelScrollLines(platform::kWheelScrollPage) && ok;
    }
    // Disabled acceleration hands over a default-constructed MouseAcceleration.
    const platform::MouseAcceleration acceleration = profile->accelerationEnabled != 0
                                                         ? accelerationForLevel(profile->accelerationLevel)
                                                         : platform::MouseAcceleration{};
    ok = settings.setMouseAcceleration(acceleration) && ok;
    return ok;
}

} // namespace tira::profiles
