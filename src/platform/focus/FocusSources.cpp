#include "platform/focus/FocusSources.h"

#include <cstdlib>

#include "platform/focus/X11FocusWatcher.h"

namespace tira::platform {

namespace {
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}
} // namespace

FocusDesktop focusDesktopFromEnvironment() {
    return {environment("DISPLAY"), environment("WAYLAND_DISPLAY"), environment("XDG_SESSION_TYPE")};
}

std::unique_ptr<FocusSource> openFocusSource(const FocusDesktop& desktop, std::string& error) {
    if (!desktop.waylandDisplay.empty() || desktop.sessionType == "wayland") {
        error = "this Wayland desktop does not tell programs which window is in front";
        return nullptr;
    }
    if (desktop.x11Display.empty()) {
        error = "no desktop to watch: DISPLAY is not set";
        return nullptr;
    }
    return X11FocusWatcher::open(desktop.x11Display, error);
}

} // namespace tira::platform
