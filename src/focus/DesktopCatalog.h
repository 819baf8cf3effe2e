#pragma once
// The installed applications as the desktop knows them (desktop entries), for naming the
// application in front and for offering applications to add to a rule.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "focus/AppKey.h"
#include "focus/DesktopEntry.h"
#include "platform/FocusSource.h"

namespace tira::focus {

// Bounds on a scan, so that a huge or looping tree costs a bounded time.
inline constexpr std::size_t kMaxDesktopEntries = 5000;
inline constexpr int kMaxApplicationFolderDepth = 3;

class DesktopCatalog {
public:
    DesktopCatalog() = default;
    // Entries in order of precedence: of two with the same id the first counts.
    explicit DesktopCatalog(std::vector<DesktopEntry> entries);

    // The folders desktop entries are in: applications/ under $XDG_DATA_HOME (or
    // ~/.local/share), then under each folder of $XDG_DATA_DIRS (or /usr/local/share and
    // /usr/share), those first that take precedence. Relative paths are ignored.
    static std::vector<std::filesystem::path> applicationFolders();
    // Reads every *.desktop file in `folders` (and their subfolders, whose names become
    // part of the id: applications/kde4/a.desktop is kde4-a.desktop). Files that cannot
    // be read or are no application entry are passed over.
    static DesktopCatalog scan(const std::vector<std::filesystem::path>& folders);

    const DesktopEntry* find(std::string_view desktopId) const;
    // The desktop id of the application `window` belongs to, from what the desktop says
    // (its app id), else from the window class and instance: an entry whose
    // StartupWMClass is one of them, else one whose id is one of them plus ".desktop"
    // (both without regard to case). Empty when no entry says.
    std::string desktopIdFor(const platform::FocusedWindow& window) const;
    // The entries to offer the user (not NoDisplay), by name.
    std::vector<const DesktopEntry*> offered() const;
    // A name for the user: a desktop entry's Name, "Steam game 570" for steam_app_570,
    // else the key's text.
    std::string displayName(const AppKey& app) const;

    std::size_t size() const { return entries_.size(); }

private:
    std::vector<DesktopEntry> entries_;
};

} // namespace tira::focus
