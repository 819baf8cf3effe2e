#pragma once
// The profile's pointer settings handed to the desktop. The main window applies them on
// Apply and when the mouse switches profile.

#include "platform/SystemMouseSettings.h"
#include "profiles/Profile.h"

namespace tira::profiles {

// Acceleration handed to the desktop for the levels the mouse page offers (1-3).
// Level 1 doubles the pointer speed past 10 counts; level 2 is the desktop's usual
// "enhance pointer precision" curve (double past 6); level 3 doubles past 4 and
// quadruples past 8. Levels outside 1-3 are taken as the nearest of them.
platform::MouseAcceleration accelerationForLevel(std::int16_t level);

// Hands the profile's double-click time, pointer speed, wheel lines and acceleration
// to the desktop. Returns true when every setting it handed over was accepted.
bool applySystemMouseSettings(const Profile* profile, platform::SystemMouseSettings& settings);

} // namespace tira::profiles
