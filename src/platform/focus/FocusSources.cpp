/*
 * Reads the display variables and picks a focus watcher: the wlroots one whenever WAYLAND_DISPLAY
 * is set or the session type is wayland, otherwise X11 through DISPLAY.
 */
#include "platform/focus/FocusSources.h"

#include <cstdlib>

#include "platform/focus/WlrootsFocusWatcher.h"
#include "platform/focus/X11FocusWatcher.h"

namespace tira::platform {

namespace {
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as empty, which the choice treats as absent.
    return value != nullptr ? value : "";
}
} // namespace

FocusDesktop focusDesktopFromEnvironment() {
    return {environment("DISPLAY"), environment("WAYLAND_DISPLAY"), environment("XDG_SESSION_TYPE")};
}

std::unique_ptr<FocusSource> openFocusSource(const FocusDesktop& desktop, std::string& error) {
    if (!desktop.waylandDisplay.empty() || desktop.sessionType == "wayland") {
        // A wayland session type without a socket name is refused, not handed to X11.
        if (desktop.waylandDisplay.empty()) {
            error = "no Wayland desktop to watch: WAYLAND_DISPLAY is not set";
            return nullptr;
        }
        WlrootsFocusWatcher::OpenError kind = WlrootsFocusWatcher::OpenError::None;
        std::unique_ptr<FocusSource> wlroots = WlrootsFocusWatcher::open(desktop.waylandDisplay, error, &kind);
        // Only a compositor lacking the toplevel list gets the shared wording; other failures keep
        // the watcher's own message.
        if (!wlroots && kind == WlrootsFocusWatcher::OpenError::NoToplevelList) {
            error = std::string(kNoWaylandFocusText);
        }
        return wlroots;
    }
    if (desktop.x11Display.empty()) {
        error = "no desktop to watch: DISPLAY is not set";
        return nullptr;
    }
    return X11FocusWatcher::open(desktop.x11Display, error);
}

} // namespace tira::platform
