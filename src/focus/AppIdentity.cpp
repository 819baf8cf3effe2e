/*
 * Turns a focused window's report into an AppIdentity and derives the ordered keys that rules
 * match against. identify cleans every window text before anything reads it. keys() re-parses each
 * stored name and keeps only keys of the expected kind. Both id() and sameApplication() rest on
 * the first key that survives.
 */
#include "focus/AppIdentity.h"

#include <algorithm>

#include "focus/ForeignText.h"
#include "focus/SteamApp.h"

namespace tira::focus {

bool AppIdentity::unnamed() const { return keys().empty(); }

std::vector<AppKey> AppIdentity::keys() const {
    std::vector<AppKey> keys;
    // Text that fails to parse is dropped, and so is text of the other kind, such as a window
    // class ending in .desktop. Keys equal after case folding are kept once, at their first
    // position.
    auto add = [&](const std::string& text, AppKey::Kind kind) {
        auto key = AppKey::parse(text);
        if (!key || key->kind() != kind) return;
        if (std::find(keys.begin(), keys.end(), *key) == keys.end()) keys.push_back(std::move(*key));
    };
    add(desktopId, AppKey::Kind::DesktopId);
    for (const std::string* name : {&steamApp, &windowClass, &instance, &executable}) {
        add(*name, AppKey::Kind::WindowName);
    }
    return keys;
}

std::optional<AppKey> AppIdentity::id() const {
    std::vector<AppKey> all = keys();
    if (all.empty()) return std::nullopt;
    return std::move(all.front());
}

// Two unnamed identities count as the same application, since both ids are nullopt.
bool AppIdentity::sameApplication(const AppIdentity& other) const { return id() == other.id(); }

AppIdentity identify(const platform::FocusedWindow& window, const DesktopCatalog& catalog) {
    platform::FocusedWindow clean = window;
    for (std::string* text : {&clean.appId, &clean.windowClass, &clean.instance, &clean.executable}) {
        *text = cleanForeignText(*text, kMaxAppKeyBytes);
    }
    AppIdentity app;
    // When the window says nothing, every field stays empty, so unnamed() is true.
    if (clean.none()) return app;
    // A desktop's app id that no entry knows still names the application, as a class does.
    app.windowClass = clean.windowClass.empty() ? clean.appId : clean.windowClass;
    app.instance = clean.instance;
    app.executable = clean.executable;
    app.pid = clean.pid;
    app.desktopId = catalog.desktopIdFor(clean);
    // The Steam property wins, then a class of the Steam form, then an instance of it.
    if (clean.steamAppId != 0) {
        app.steamApp = steamAppName(clean.steamAppId);
    } else if (const auto game = steamAppNumber(clean.windowClass)) {
        app.steamApp = steamAppName(*game);
    } else if (const auto byInstance = steamAppNumber(clean.instance)) {
        app.steamApp = steamAppName(*byInstance);
    }
    return app;
}

} // namespace tira::focus
