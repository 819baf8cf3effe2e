/*
 * Finds the desktop-entry folders from the XDG variables, scans them within fixed bounds, and
 * keeps the first entry for each desktop id. desktopIdFor names a window by its app id first. It
 * then tries StartupWMClass and then entry ids, checking visible entries before hidden ones.
 * offered and displayName supply user-facing lists and labels.
 */
#include "focus/DesktopCatalog.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "focus/SteamApp.h"
#include "io/FileIo.h"
#include "io/TextCodec.h"

namespace tira::focus {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDesktopSuffix = ".desktop";
// Files and folders a scan looks at, desktop entries or not.
constexpr std::size_t kMaxVisited = 4 * kMaxDesktopEntries;

// Splits a colon-separated list into absolute paths; an unset or empty variable falls back to the
// fallback list. Example: "a:/x::/y" gives /x and /y, skipping the relative "a" and the empty
// piece.
std::vector<fs::path> absolutePaths(const char* variable, std::string_view fallback) {
    const char* value = std::getenv(variable);
    std::string_view list = value != nullptr && *value != '\0' ? std::string_view(value) : fallback;
    std::vector<fs::path> paths;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const fs::path path(list.substr(0, colon));
        if (path.is_absolute()) paths.push_back(path);
        // The last piece has no colon, so npos consumes the rest of the list and the loop ends.
        list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
    }
    return paths;
}

// The id of the entry at `file`, relative to its applications folder.
std::string desktopIdOf(const fs::path& relative) {
    // Joins path parts with '-'. Example: kde4/a.desktop becomes "kde4-a.desktop".
    std::string id;
    for (const fs::path& part : relative) {
        if (!id.empty()) id += '-';
        id += part.string();
    }
    return id;
}

// An empty first string never matches, so an entry without StartupWMClass cannot match a window
// with no class.
bool sameFolded(std::string_view a, std::string_view b) { return !a.empty() && io::foldCase(a) == io::foldCase(b); }

std::string_view stemOf(std::string_view id) { return id.substr(0, id.size() - kDesktopSuffix.size()); }

} // namespace

DesktopCatalog::DesktopCatalog(std::vector<DesktopEntry> entries) {
    std::set<std::string> seen;
    for (DesktopEntry& entry : entries) {
        // insert reports false for a repeated id, so the earlier entry, from the folder of higher
        // precedence, is kept.
        if (seen.insert(entry.id).second) entries_.push_back(std::move(entry));
    }
}

std::vector<fs::path> DesktopCatalog::applicationFolders() {
    // HOME goes through the same splitting, so a relative HOME is ignored, and only its first
    // absolute piece is used.
    std::vector<fs::path> bases = absolutePaths("XDG_DATA_HOME", "");
    if (bases.empty()) {
        const std::vector<fs::path> home = absolutePaths("HOME", "");
        if (!home.empty()) bases.push_back(home.front() / ".local" / "share");
    }
    const std::vector<fs::path> system = absolutePaths("XDG_DATA_DIRS", "/usr/local/share/:/usr/share/");
    bases.insert(bases.end(), system.begin(), system.end());
    std::vector<fs::path> folders;
    for (const fs::path& base : bases) {
        // Normalized so that two spellings of one folder are scanned only once.
        const fs::path folder = (base / "applications").lexically_normal();
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    return folders;
}

DesktopCatalog DesktopCatalog::scan(const std::vector<fs::path>& folders) {
    std::vector<DesktopEntry> entries;
    std::size_t files = 0;
    std::size_t visited = 0;
    for (const fs::path& folder : folders) {
        std::vector<fs::path> found;
        std::error_code ec;
        // An error ends this folder's walk without a report, so a missing folder simply yields no
        // entries.
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            // visited counts every file and folder across all folders, whether or not it is an
            // entry.
            if (++visited > kMaxVisited) break;
            // Past this depth the iterator does not descend, which keeps deep trees bounded.
            if (it.depth() >= kMaxApplicationFolderDepth) it.disable_recursion_pending();
            if (it->path().extension() != kDesktopSuffix) continue;
            if (++files > kMaxDesktopEntries) break;
            found.push_back(it->path().lexically_relative(folder));
        }
        // Different paths can give one id, for example a-b.desktop and a/b.desktop. Sorting fixes
        // which one comes first, rather than leaving it to directory order.
        std::sort(found.begin(), found.end());
        for (const fs::path& relative : found) {
            // Only the start of each file, up to kMaxDesktopEntryBytes, is read.
            const auto bytes = io::readFileStart(folder / relative, kMaxDesktopEntryBytes);
            if (!bytes) continue;
            const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
            if (auto entry = parseDesktopEntry(text, desktopIdOf(relative))) entries.push_back(std::move(*entry));
        }
        // Once either bound is passed, the remaining folders are not scanned at all.
        if (files > kMaxDesktopEntries || visited > kMaxVisited) break;
    }
    return DesktopCatalog(std::move(entries));
}

const DesktopEntry* DesktopCatalog::find(std::string_view desktopId) const {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const DesktopEntry& e) { return e.id == desktopId; });
    return found == entries_.end() ? nullptr : &*found;
}

std::string DesktopCatalog::desktopIdFor(const platform::FocusedWindow& window) const {
    if (!window.appId.empty()) {
        // Example: the app id "firefox" is looked up as "firefox.desktop".
        const std::string appId =
            window.appId.ends_with(kDesktopSuffix) ? window.appId : window.appId + std::string(kDesktopSuffix);
        if (const DesktopEntry* exact = find(appId)) return exact->id;
        for (const DesktopEntry& entry : entries_) {
            // If no exact id matches, an id equal after case folding is accepted.
            if (sameFolded(entry.id, appId)) return entry.id;
        }
    }
    // Entries the user is offered first: a hidden helper entry should not name the window.
    for (bool shown : {true, false}) {
        for (const std::string* name : {&window.windowClass, &window.instance}) {
            for (const DesktopEntry& entry : entries_) {
                if (entry.shown == shown && sameFolded(entry.startupWmClass, *name)) return entry.id;
            }
        }
        for (const std::string* name : {&window.windowClass, &window.instance}) {
            for (const DesktopEntry& entry : entries_) {
                // Example: the class "Firefox" matches the entry "firefox.desktop" through its
                // stem.
                if (entry.shown == shown && sameFolded(stemOf(entry.id), *name)) return entry.id;
            }
        }
    }
    return {};
}

std::vector<const DesktopEntry*> DesktopCatalog::offered() const {
    std::vector<const DesktopEntry*> list;
    for (const DesktopEntry& entry : entries_) {
        if (entry.shown) list.push_back(&entry);
    }
    // stable_sort keeps catalog order for names that are equal after case folding.
    std::stable_sort(list.begin(), list.end(), [](const DesktopEntry* a, const DesktopEntry* b) {
        return io::foldCase(a->name) < io::foldCase(b->name);
    });
    return list;
}

std::string DesktopCatalog::displayName(const AppKey& app) const {
    if (app.kind() == AppKey::Kind::DesktopId) {
        const DesktopEntry* entry = find(app.text());
        // A desktop id missing from the catalog is shown as its own text.
        return entry != nullptr ? entry->name : app.text();
    }
    if (const auto game = steamAppNumber(app.text())) return "Steam game " + std::to_string(*game);
    return app.text();
}

} // namespace tira::focus
