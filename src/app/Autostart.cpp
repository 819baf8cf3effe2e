/*
 * Builds and installs the per-user autostart entry. The folder comes from the two environment
 * values, the file is named after the desktop id, and the entry text puts the program, quoted when
 * needed, before --hidden. setAutostart either writes that text atomically or deletes the file,
 * and turns each outcome into a message.
 */
#include "app/Autostart.h"

#include <cstdint>
#include <span>
#include <system_error>

#include "io/FileIo.h"

namespace tira::app {

namespace {

std::optional<std::filesystem::path> absolute(const char* value) {
    // Unset and empty values count alike; a relative value is refused too, so autostartFolder
    // falls back to the next source.
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

// An Exec key's program, quoted when it holds a character the desktop entry format
// reserves (a build tree under "My Projects", say).
std::string execWord(const std::string& word) {
    // A plain path such as /usr/bin/tira goes out unquoted. With a space, "/a b/$x" becomes a
    // quoted word whose $ carries one backslash, which the second pass then doubles.
    if (word.find_first_of(" \t\n\"'\\><~|&;$*?#()`=%") == std::string::npos) return word;
    std::string quoted = "\"";
    for (char c : word) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        // A literal % in an Exec key is written %%.
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    // Inside a string value of the file, each backslash is itself escaped.
    std::string escaped;
    for (char c : quoted) {
        if (c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

} // namespace

std::optional<std::filesystem::path> autostartFolder(const char* xdgConfigHome, const char* home) {
    // An absolute XDG_CONFIG_HOME wins even when HOME is set.
    if (auto base = absolute(xdgConfigHome)) return *base / "autostart";
    if (auto user = absolute(home)) return *user / ".config" / "autostart";
    return std::nullopt;
}

std::filesystem::path autostartEntryPath(const std::filesystem::path& folder, const std::string& appId) {
    return folder / (appId + ".desktop");
}

std::string autostartEntry(const std::filesystem::path& program, const std::string& appId) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=TIRA\n"
           "Comment=The TIRA mouse's configuration program in the tray\n"
           "Exec=" +
           execWord(program.string()) +
           " --hidden\n"
           "Icon=" +
           appId +
           "\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

AutostartResult setAutostart(bool on, const std::filesystem::path& entryPath, const std::filesystem::path& program,
                             const std::string& appId) {
    if (on) {
        const std::string entry = autostartEntry(program, appId);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(entry.data());
        // The entry text goes out as raw bytes, byte for byte, with no terminator.
        const io::FileResult written = io::writeFileAtomically(entryPath, std::span(bytes, entry.size()));
        if (!written) return {false, "cannot write the autostart entry: " + written.message};
        return {true, "TIRA starts in the tray with the desktop session (" + entryPath.string() + ")"};
    }
    std::error_code error;
    // remove reports an absent file as false with no error, which the lines below tell apart from
    // a real failure.
    const bool removed = std::filesystem::remove(entryPath, error);
    if (error) return {false, "cannot remove the autostart entry: " + io::describeFailure(entryPath, error.message())};
    if (!removed) return {true, "TIRA was not starting with the desktop session (no " + entryPath.string() + ")"};
    return {true, "TIRA no longer starts with the desktop session (removed " + entryPath.string() + ")"};
}

} // namespace tira::app
