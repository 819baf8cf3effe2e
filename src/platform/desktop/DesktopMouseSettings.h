#pragma once
// Picks, at run time, the backend that hands the pointer settings to this desktop:
// GSettings on GNOME-like desktops and Cinnamon, X11's pointer control in other X
// sessions, and none where nothing can be changed (Wayland without GSettings, no
// display). It says which one it picked and why, for a log line or --help.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/SystemMouseSettings.h"
#include "platform/desktop/GSettingsMouseSettings.h"

namespace tira::platform {

// NoSettings rather than "None", which X11's headers take for a macro.
enum class MouseSettingsBackend { GSettings, X11, NoSettings };

// "gsettings", "x11", "none": the values TIRA_MOUSE_SETTINGS takes.
std::string_view mouseSettingsBackendName(MouseSettingsBackend backend);

// The variables the choice depends on.
struct DesktopEnvironment {
    std::string currentDesktop{}; // XDG_CURRENT_DESKTOP: names separated by ':'
    std::string sessionType{};    // XDG_SESSION_TYPE: "x11", "wayland", "tty"
    std::string x11Display{};     // DISPLAY
    std::string waylandDisplay{}; // WAYLAND_DISPLAY
    std::string requested{};      // TIRA_MOUSE_SETTINGS: empty or "auto" to choose, or a backend's name

    static DesktopEnvironment fromProcess();
};

// What the choice asks of the machine; tests answer for it.
struct DesktopProbes {
    std::function<bool(std::string_view schemaId)> schemaInstalled{};
    std::function<bool(const std::string& x11Display)> x11DisplayOpens{};

    static DesktopProbes real();
};

struct MouseSettingsChoice {
    MouseSettingsBackend backend = MouseSettingsBackend::NoSettings;
    GSettingsMouseSchema schema{}; // GSettings: whose schema
    std::string x11Display{};      // X11: which display
    std::string reason{};          // why this one, in words
};

MouseSettingsChoice chooseMouseSettingsBackend(const DesktopEnvironment& environment, const DesktopProbes& probes);

struct DesktopMouseSettings {
    std::unique_ptr<SystemMouseSettings> settings; // never null
    MouseSettingsBackend backend = MouseSettingsBackend::NoSettings;
    // The backend, why it was picked and what it can set, in one line.
    std::string description;
};

DesktopMouseSettings makeDesktopMouseSettings(const DesktopEnvironment& environment, const DesktopProbes& probes);
inline DesktopMouseSettings makeDesktopMouseSettings() {
    return makeDesktopMouseSettings(DesktopEnvironment::fromProcess(), DesktopProbes::real());
}

} // namespace tira::platform
