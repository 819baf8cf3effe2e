#pragma once
// The device part of Apply: the five profiles into the mouse, then the current one
// made active.

#include <array>
#include <cstddef>
#include <string>

#include "device/DeviceCommands.h"
#include "device/MouseLink.h"
#include "profiles/Profile.h"

// Marks texts the windows translate where they show them
// (QCoreApplication::translate("Device", text)). This layer has no Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x // spelt as Qt spells it, so both may be seen
#endif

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
    CommandResult activation{DeviceResult::Failed, {platform::HidErrorKind::NotOpen, "no mouse is open"}};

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
