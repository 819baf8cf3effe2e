#pragma once
// The application in front, named from what its window says and what the desktop entries
// say about it: the names a rule may use for it, in the order in which they decide.

#include <cstdint>
#include <string>
#include <vector>

#include "focus/AppKey.h"
#include "focus/DesktopCatalog.h"
#include "platform/FocusSource.h"

namespace tira::focus {

struct AppIdentity {
    std::string desktopId;   // its desktop entry's id, where one was found
    std::string steamApp;    // "steam_app_570" for a Steam game's window
    std::string windowClass; // the window's class and instance (X11 WM_CLASS)
    std::string instance;
    std::string executable; // the file name of its program
    std::uint32_t pid = 0;

    // True when nothing names it (no window in front, or one that says nothing).
    bool unnamed() const;
    // The names a rule may match, those first that decide: the desktop id, the Steam
    // game, the class, the instance, the program. Each is a valid key; duplicates (the
    // same name in another case) appear once.
    std::vector<AppKey> keys() const;
    // The first of keys(): the id `tiractl app watch` shows, the one a new rule takes.
    std::optional<AppKey> id() const;
    // Whether both are the same application (their ids are equal keys, or both are unnamed).
    bool sameApplication(const AppIdentity& other) const;

    friend bool operator==(const AppIdentity&, const AppIdentity&) = default;
};

// `window`'s application: its texts made clean (ForeignText), its desktop id looked up
// in `catalog`, a Steam game's name from the window's Steam property or from a class or
// instance of that form.
AppIdentity identify(const platform::FocusedWindow& window, const DesktopCatalog& catalog);

} // namespace tira::focus
