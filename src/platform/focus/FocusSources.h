#pragma once
// Which FocusSource serves the desktop the program runs on, chosen at run time.

#include <memory>
#include <string>
#include <string_view>

#include "platform/FocusSource.h"

namespace tira::platform {

// What the environment says about the desktop.
struct FocusDesktop {
    std::string x11Display;     // DISPLAY
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string sessionType;    // XDG_SESSION_TYPE
};

FocusDesktop focusDesktopFromEnvironment();

// What a Wayland desktop that lists its windows to no program is told (KDE Plasma and
// GNOME Shell tell the configuration program through a script of their own instead).
inline constexpr std::string_view kNoWaylandFocusText =
    "this Wayland desktop does not tell programs which window is in front";

// The source for `desktop`: on Wayland the compositor's toplevel list where it offers
// one (wlroots), else on X11 the window manager's _NET_ACTIVE_WINDOW. Null, with the
// reason for the user in `error`, where there is none. A Wayland session is not watched
// through its X11 display: that sees only the windows of X11 programs.
std::unique_ptr<FocusSource> openFocusSource(const FocusDesktop& desktop, std::string& error);

} // namespace tira::platform
