#pragma once
// Which FocusSource serves the desktop the program runs on, chosen at run time.

#include <memory>
#include <string>

#include "platform/FocusSource.h"

namespace tira::platform {

// What the environment says about the desktop.
struct FocusDesktop {
    std::string x11Display;     // DISPLAY
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string sessionType;    // XDG_SESSION_TYPE
};

FocusDesktop focusDesktopFromEnvironment();

// The source for `desktop`; null, with the reason for the user in `error`, where there
// is none. A Wayland session is not watched through its X11 display: that sees only the
// windows of X11 programs.
std::unique_ptr<FocusSource> openFocusSource(const FocusDesktop& desktop, std::string& error);

} // namespace tira::platform
