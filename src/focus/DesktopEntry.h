#pragma once
// A desktop entry (the .desktop files under XDG_DATA_DIRS/applications) as far as
// following the application in front needs it: its id, name, icon and the window class
// its windows have. Its Exec line is never read: nothing in an entry is run or opened.

#include <optional>
#include <string>
#include <string_view>

namespace tira::focus {

struct DesktopEntry {
    std::string id;             // the desktop file id: "firefox-esr.desktop"
    std::string name;           // Name, as the desktop shows it
    std::string icon;           // Icon: a theme icon name or an absolute path; empty when none
    std::string startupWmClass; // StartupWMClass: the class its windows have; empty when not said
    bool shown = true;          // false for NoDisplay=true: it maps a window, it is not offered
    friend bool operator==(const DesktopEntry&, const DesktopEntry&) = default;
};

// No entry of a real application comes near this; the rest of a longer file is not read.
inline constexpr std::size_t kMaxDesktopEntryBytes = 64 * 1024;

// The entry in `text` for the file with id `id`; nullopt when it is no application the
// desktop offers: no [Desktop Entry] group first, Type other than Application, Hidden=true,
// no Name, or an id that is not a desktop id.
std::optional<DesktopEntry> parseDesktopEntry(std::string_view text, std::string_view id);

} // namespace tira::focus
