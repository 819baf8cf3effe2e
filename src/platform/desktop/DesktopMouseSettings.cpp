/*
 * Picks and builds the backend for system mouse settings. The choice is a function of a
 * DesktopEnvironment snapshot and DesktopProbes, so tests can feed both. The order of precedence
 * is: an explicit TIRA_MOUSE_SETTINGS; the desktop's installed GSettings schema; no settings in a
 * Wayland session; then X11 when the display opens. makeDesktopMouseSettings opens the chosen
 * backend. If that open fails, it falls back to NoMouseSettings and appends the error to the
 * reason, so the description always says why a backend was chosen.
 */
#include "platform/desktop/DesktopMouseSettings.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/desktop/NoMouseSettings.h"
#include "platform/desktop/X11MouseSettings.h"

namespace tira::platform {
namespace {

// Desktops that apply org.gnome.desktop.peripherals.mouse (GNOME's settings daemon or
// mutter underneath).
constexpr std::array<std::string_view, 6> kGnomeLikeDesktops = {"GNOME", "GNOME-Classic", "GNOME-Flashback",
                                                                "Unity", "Budgie",        "Pantheon"};
// Cinnamon names are matched before the GNOME-like ones, so a list naming both selects Cinnamon's
// schema.
constexpr std::array<std::string_view, 2> kCinnamonDesktops = {"X-Cinnamon", "Cinnamon"};

std::string env(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as an empty string, the same as a set but empty one.
    return value != nullptr ? value : "";
}

template <std::size_t N>
bool AnyOf(const std::vector<std::string_view>& names, const std::array<std::string_view, N>& wanted) {
    for (std::string_view name : names) {
        for (std::string_view candidate : wanted) {
            if (name == candidate) return true;
        }
    }
    return false;
}

// Splits XDG_CURRENT_DESKTOP at colons: "ubuntu:GNOME" gives {"ubuntu", "GNOME"}, and an empty
// string gives no names. The views point into the argument, which must outlive them.
std::vector<std::string_view> desktopNames(std::string_view list) {
    std::vector<std::string_view> names;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        names.push_back(list.substr(0, colon));
        // Without a further colon, the rest is the last name; a trailing colon ends the loop with
        // the list empty, so it adds no empty name.
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
    }
    return names;
}

// The schema of the desktop named in XDG_CURRENT_DESKTOP, if it keeps its pointer
// settings in one.
std::optional<GSettingsMouseSchema> schemaOfDesktop(const std::string& currentDesktop) {
    const std::vector<std::string_view> names = desktopNames(currentDesktop);
    if (AnyOf(names, kCinnamonDesktops)) return kCinnamonMouseSchema;
    if (AnyOf(names, kGnomeLikeDesktops)) return kGnomeMouseSchema;
    return std::nullopt;
}

std::string desktopInWords(const DesktopEnvironment& environment) {
    // Used only in reasons, so that an empty XDG_CURRENT_DESKTOP still reads as a phrase.
    return environment.currentDesktop.empty() ? std::string("an unnamed desktop") : environment.currentDesktop;
}

MouseSettingsChoice NoSettings(std::string reason) {
    return {.backend = MouseSettingsBackend::NoSettings, .reason = std::move(reason)};
}

MouseSettingsChoice requested(const DesktopEnvironment& environment, const DesktopProbes& probes) {
    // Every reason on this path starts with the requested value, so the description shows what the
    // user asked for.
    const std::string asked = "asked for with TIRA_MOUSE_SETTINGS=" + environment.requested;
    if (environment.requested == "none") return NoSettings(asked);
    if (environment.requested == "gsettings") {
        // The desktop's own schema first, then any of the two.
        const GSettingsMouseSchema preferred = schemaOfDesktop(environment.currentDesktop).value_or(kGnomeMouseSchema);
        for (const GSettingsMouseSchema& schema : {preferred, kGnomeMouseSchema, kCinnamonMouseSchema}) {
            if (probes.schemaInstalled(schema.id)) {
                return {.backend = MouseSettingsBackend::GSettings, .schema = schema, .reason = asked};
            }
        }
        return NoSettings(asked + ", but neither " + std::string(kGnomeMouseSchema.id) + " nor " +
                          std::string(kCinnamonMouseSchema.id) + " is installed");
    }
    if (environment.requested == "x11") {
        // An explicit x11 request still needs DISPLAY set and openable, but skips the Wayland
        // check that automatic selection applies.
        if (environment.x11Display.empty()) return NoSettings(asked + ", but DISPLAY is not set");
        if (!probes.x11DisplayOpens(environment.x11Display)) {
            return NoSettings(asked + ", but the X display " + environment.x11Display + " cannot be opened");
        }
        return {.backend = MouseSettingsBackend::X11, .x11Display = environment.x11Display, .reason = asked};
    }
    // Any other value, including a different letter case, yields no settings rather than falling
    // back to automatic selection.
    return NoSettings("TIRA_MOUSE_SETTINGS=" + environment.requested + " is not one of auto, gsettings, x11, none");
}

} // namespace

std::string_view mouseSettingsBackendName(MouseSettingsBackend backend) {
    switch (backend) {
    case MouseSettingsBackend::GSettings: return "gsettings";
    case MouseSettingsBackend::X11: return "x11";
    case MouseSettingsBackend::NoSettings: return "none";
    }
    // This return covers a value outside the listed enumerators.
    return "none";
}

DesktopEnvironment DesktopEnvironment::fromProcess() {
    return {.currentDesktop = env("XDG_CURRENT_DESKTOP"),
            .sessionType = env("XDG_SESSION_TYPE"),
            .x11Display = env("DISPLAY"),
            .waylandDisplay = env("WAYLAND_DISPLAY"),
            .requested = env("TIRA_MOUSE_SETTINGS")};
}

DesktopProbes DesktopProbes::real() {
    // The real probes forward to the backends' static checks; tests substitute their own
    // functions.
    return {.schemaInstalled = [](std::string_view id) { return GSettingsMouseSettings::schemaInstalled(id); },
            .x11DisplayOpens = [](const std::string& display) { return X11MouseSettings::displayOpens(display); }};
}

MouseSettingsChoice chooseMouseSettingsBackend(const DesktopEnvironment& environment, const DesktopProbes& probes) {
    // An empty or "auto" request means automatic selection.
    if (!environment.requested.empty() && environment.requested != "auto") return requested(environment, probes);

    const std::string desktop = desktopInWords(environment);
    const std::optional<GSettingsMouseSchema> schema = schemaOfDesktop(environment.currentDesktop);
    // A known desktop whose schema is not installed falls through to the session checks, and the
    // missing schema is named in the reason.
    if (schema && probes.schemaInstalled(schema->id)) {
        return {.backend = MouseSettingsBackend::GSettings,
                .schema = *schema,
                .reason = "XDG_CURRENT_DESKTOP is " + environment.currentDesktop};
    }
    const std::string missingSchema =
        schema ? ", whose GSettings schema " + std::string(schema->id) + " is not installed" : "";

    // On Wayland the compositor owns the pointer: X's pointer control would reach only
    // the X clients of Xwayland, if anything.
    if (environment.sessionType == "wayland" || !environment.waylandDisplay.empty()) {
        // A Wayland session is recognised either by XDG_SESSION_TYPE or by WAYLAND_DISPLAY alone,
        // and it gets no settings even when DISPLAY is set.
        return NoSettings(schema ? "a Wayland session of " + desktop + missingSchema
                                 : "a Wayland session of " + desktop +
                                       ", which keeps no pointer settings another program may change");
    }
    if (environment.x11Display.empty()) return NoSettings("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // The display is probed here, at selection time, so a display that will not open leads to no
    // settings rather than a failing backend.
    if (!probes.x11DisplayOpens(environment.x11Display)) {
        return NoSettings("the X display " + environment.x11Display + " cannot be opened");
    }
    return {.backend = MouseSettingsBackend::X11,
            .x11Display = environment.x11Display,
            .reason = "an X11 session of " + desktop + (schema ? missingSchema : " without desktop pointer settings")};
}

DesktopMouseSettings makeDesktopMouseSettings(const DesktopEnvironment& environment, const DesktopProbes& probes) {
    MouseSettingsChoice choice = chooseMouseSettingsBackend(environment, probes);
    std::string error;
    if (choice.backend == MouseSettingsBackend::GSettings) {
        // A failed open leaves its words in error, which are appended to the reason before falling
        // through to no settings.
        if (auto settings = GSettingsMouseSettings::open(choice.schema, error)) {
            std::string description = "gsettings: " + std::string(choice.schema.desktop) + " settings (" +
                                      std::string(choice.schema.id) +
                                      ") for double-click time, mouse speed and mouse acceleration; the desktop has "
                                      "no wheel scroll lines setting (" +
                                      choice.reason + ")";
            // The backend is still returned when the store does not keep settings; only the
            // description warns that the desktop will not see them.
            if (!settings->storeKeepsSettings()) {
                description += "; GSettings has only its " + settings->storeName() +
                               " here, so the desktop will not see the settings";
            }
            return {std::move(settings), choice.backend, std::move(description)};
        }
        choice = NoSettings(choice.reason + ", but " + error);
    } else if (choice.backend == MouseSettingsBackend::X11) {
        if (auto settings = X11MouseSettings::open(choice.x11Display, error)) {
            std::string description = "x11: X11 pointer control on " + settings->displayName() +
                                      " for mouse acceleration; X has no double-click time, mouse speed or wheel "
                                      "scroll lines setting (" +
                                      choice.reason + ")";
            return {std::move(settings), choice.backend, std::move(description)};
        }
        choice = NoSettings(choice.reason + ", but " + error);
    }
    // This is reached both when no backend was chosen and when the chosen one failed to open.
    return {std::make_unique<NoMouseSettings>(), MouseSettingsBackend::NoSettings,
            "none: no pointer setting is applied (" + choice.reason + ")"};
}

} // namespace tira::platform
