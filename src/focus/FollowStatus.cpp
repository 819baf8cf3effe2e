/*
 * Builds the tray tooltip's text: the profile's name, followed for a rule by the application's
 * display name from the catalog, or by a note when the mouse's button chose it.
 */
#include "focus/FollowStatus.h"

namespace tira::focus {

std::string followStatusText(const FollowStatus& status, std::string_view profileName, const DesktopCatalog& catalog) {
    std::string text(profileName);
    if (status.reason == FollowStatus::Reason::Rule && status.app) {
        text += " - for " + catalog.displayName(*status.app);
    } else if (status.reason == FollowStatus::Reason::MouseButton) {
        text += " - chosen on the mouse";
    }
    return text;
}

} // namespace tira::focus
