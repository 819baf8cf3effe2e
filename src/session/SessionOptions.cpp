/*
 * Strips the suite's shared options out of a program's argument list and works out the data
 * folder. takeSessionOptions runs takeOption once per option name, so each option is removed
 * wherever it stands and the remaining words belong to the program. Values are stored as given and
 * checked later.
 */
#include "session/SessionOptions.h"

#include <algorithm>

#include "io/DataFolder.h"
#include "io/FileIo.h"

namespace tira::session {

bool takeFlag(std::vector<std::string>& words, std::string_view flag) {
    const auto removed = std::erase(words, flag);
    return removed > 0;
}

std::optional<std::string> takeOption(std::vector<std::string>& words, std::string_view name, bool& missingValue) {
    const auto it = std::find(words.begin(), words.end(), name);
    if (it == words.end()) return std::nullopt;
    // A name given as the last word has no value. It is still removed, so the program does not
    // mistake it for one of its own words.
    if (it + 1 == words.end()) {
        missingValue = true;
        words.erase(it);
        return std::nullopt;
    }
    std::string value = *(it + 1);
    words.erase(it, it + 2);
    return value;
}

bool takeSessionOptions(std::vector<std::string>& words, SessionOptions& options, std::string& error) {
    // Only the first occurrence of each name is taken. With "--clock real --clock virtual", the
    // second pair stays in words.
    for (const char* name : {"--device", "--clock", "--trace", "--data-dir"}) {
        bool missing = false;
        const std::optional<std::string> value = takeOption(words, name, missing);
        if (missing) {
            error = std::string(name) + " needs a value";
            return false;
        }
        if (!value) continue;
        const std::string_view n = name;
        if (n == "--device") {
            options.device = *value;
        } else if (n == "--clock") {
            options.clock = *value;
        } else if (n == "--trace") {
            options.trace = io::pathFromUtf8(*value);
        } else {
            options.dataDir = io::pathFromUtf8(*value);
        }
    }
    return true;
}

std::optional<std::filesystem::path> resolveDataFolder(const SessionOptions& options, std::string& error) {
    if (options.dataDir) {
        std::error_code ec;
        const auto status = std::filesystem::status(*options.dataDir, ec);
        // Only an existing non-folder is refused. A path that does not exist, or whose status
        // cannot be read, is returned as given.
        if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
            error = "--data-dir " + io::pathToUtf8(*options.dataDir) + " is not a folder";
            return std::nullopt;
        }
        return *options.dataDir;
    }
    if (auto folder = io::dataFolder()) return folder;
    error = "no data folder: set XDG_DATA_HOME or HOME, or pass --data-dir";
    return std::nullopt;
}

} // namespace tira::session
