#include "focus/DesktopEntry.h"

#include "focus/AppKey.h"
#include "focus/ForeignText.h"

namespace tira::focus {

namespace {

// A value's escapes (\s \n \t \r \\) undone; the controls they make are dropped later.
std::string unescape(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        switch (value[++i]) {
        case 's': out += ' '; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        default: out += '\\'; out += value[i];
        }
    }
    return out;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// An icon is a theme name or an absolute path; a relative path is not something an
// entry may name, and is dropped.
std::string iconValue(std::string_view value) {
    std::string icon = cleanForeignText(unescape(value), kMaxAppKeyBytes);
    if (icon.find('/') != std::string::npos && icon.front() != '/') return {};
    return icon;
}

} // namespace

std::optional<DesktopEntry> parseDesktopEntry(std::string_view text, std::string_view id) {
    if (!AppKey::parse(id) || AppKey::parse(id)->kind() != AppKey::Kind::DesktopId) return std::nullopt;
    DesktopEntry entry;
    entry.id = id;
    bool inEntryGroup = false;
    bool sawGroup = false;
    bool application = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            // The first group is the entry's own; the actions' groups after it are not ours.
            if (sawGroup) break;
            sawGroup = true;
            inEntryGroup = line == "[Desktop Entry]";
            if (!inEntryGroup) return std::nullopt;
            continue;
        }
        if (!inEntryGroup) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        if (key == "Type") {
            application = value == "Application";
        } else if (key == "Name") {
            entry.name = cleanForeignText(unescape(value), kMaxAppKeyBytes);
        } else if (key == "Icon") {
            entry.icon = iconValue(value);
        } else if (key == "StartupWMClass") {
            entry.startupWmClass = cleanForeignText(unescape(value), kMaxAppKeyBytes);
        } else if (key == "NoDisplay") {
            entry.shown = value != "true";
        } else if (key == "Hidden" && value == "true") {
            return std::nullopt; // the user deleted it
        }
    }
    if (!inEntryGroup || !application || entry.name.empty()) return std::nullopt;
    return entry;
}

} // namespace tira::focus
