#pragma once
// Which profile the mouse is on as far as the program knows, and why: for the tray's
// tooltip ("Profile3 - for Steam game 570").

#include <optional>
#include <string>
#include <string_view>

#include "focus/AppKey.h"
#include "focus/DesktopCatalog.h"

namespace tira::focus {

struct FollowStatus {
    enum class Reason {
        Unknown,     // the profile read from the mouse, or none known
        Chosen,      // the profile the user chose (Apply, or no rule for the application in front)
        Rule,        // the rule of the application in front
        MouseButton, // the mouse's own profile button
    };
    int profile = 0; // 1 to 5; 0 when not known
    Reason reason = Reason::Unknown;
    std::optional<AppKey> app; // Rule: whose rule
    friend bool operator==(const FollowStatus&, const FollowStatus&) = default;
};

// The tooltip's text: the profile's name, and for a rule or the mouse's button why.
std::string followStatusText(const FollowStatus& status, std::string_view profileName, const DesktopCatalog& catalog);

} // namespace tira::focus
