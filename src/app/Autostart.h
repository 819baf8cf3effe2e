#pragma once
// Starting with the desktop session: the per-user XDG autostart entry that starts the
// configuration program in the tray (`tira --hidden`). Nothing turns it on but the user
// (`tira --autostart on`).

#include <filesystem>
#include <optional>
#include <string>

namespace tira::app {

// $XDG_CONFIG_HOME/autostart, or ~/.config/autostart when XDG_CONFIG_HOME is unset or
// not absolute (as the XDG base directory rules say); nullopt when neither gives an
// absolute path. The two values are the variables' contents (nullptr when unset).
std::optional<std::filesystem::path> autostartFolder(const char* xdgConfigHome, const char* home);

// The entry's file in the autostart folder, named after the program's desktop id.
std::filesystem::path autostartEntryPath(const std::filesystem::path& folder, const std::string& appId);

// The entry that starts `program --hidden`.
std::string autostartEntry(const std::filesystem::path& program, const std::string& appId);

struct AutostartResult {
    bool ok = false;
    std::string message; // what was done, or why it failed
};

// Writes the entry (on) or removes it (off). Removing an entry that is not there
// succeeds and says so.
AutostartResult setAutostart(bool on, const std::filesystem::path& entryPath, const std::filesystem::path& program,
                             const std::string& appId);

} // namespace tira::app
