#pragma once
// The device part of Apply: the five profiles into the mouse, then the current one
// made active.

#include <array>
#include <cstddef>
#include <string>

#include "device/DeviceCommands.h"
#include "device/LinkTexts.h"
#include "device/MouseLink.h"
#include "profiles/Profile.h"

// Its texts are marked for the windows as the link's are (device/LinkTexts.h).

namespace tira::device {

// The text the main window shows when Apply cannot reach the mouse.
inline constexpr const char* kMouseNotFoundMessage = QT_TRANSLATE_NOOP("Device", "TIRA mouse not found");
// Why, when no mouse is there at all.
inline constexpr const char* kNoMouseConnected = QT_TRANSLATE_NOOP("Device", "no TIRA is connected");

struct ApplyDeviceResult {
    bool ok = false;     // the mouse was reached and the current profile made active
    std::string message; // "TIRA mouse not found" on failure
    // Why it failed: the mouse could not be opened, or activating the profile
    // failed ("activating profile 3: the mouse stayed busy (31)").
    std::string reason;
    // False when the mouse could not be opened: nothing was sent.
    bool opened = false;
    // What writing each profile gave; Apply goes on whatever they are, but a
    // caller can tell the user which profile the mouse did not take, and why.
    std::array<CommandResult, profiles::kProfileCount> writes{};
    // The profiles left out on the caller's request: nothing was sent for them.
    std::array<bool, profiles::kProfileCount> withheld{};
    // What activating the current profile gave.
    CommandResult activation{DeviceResult::Failed, {platform::HidErrorKind::NotOpen, kNoMouseOpen}};
    // The pieces of `reason` for a window that says it in its own words: what opening
    // the mouse gave (kind None when no mouse is there at all), and the profile (1 to 5)
    // whose activation was tried.
    platform::HidError openError;
    int activatedProfile = 0;

    // Every profile written (none withheld) and the current one active.
    bool complete() const;
};

// Opens the mouse if needed, writes the five profiles into it (but those marked in
// `withhold`, which the mouse keeps as it has them) and activates the current one.
ApplyDeviceResult applyProfilesToMouse(MouseLink& link,
                                       const std::array<profiles::Profile, profiles::kProfileCount>& profiles,
                                       std::size_t current,
                                       const std::array<bool, profiles::kProfileCount>& withhold = {});

} // namespace tira::device
