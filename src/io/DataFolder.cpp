#include "io/DataFolder.h"

#include <cstdlib>

namespace tira::io {

namespace {
std::optional<std::filesystem::path> absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}
} // namespace

std::optional<std::filesystem::path> dataFolder() {
    if (auto base = absoluteFromEnvironment("XDG_DATA_HOME")) return *base / "Ulvaro" / "TIRA";
    if (auto home = absoluteFromEnvironment("HOME")) return *home / ".local" / "share" / "Ulvaro" / "TIRA";
    return std::nullopt;
}

std::filesystem::path profilesFolder(const std::filesystem::path& dataFolder) { return dataFolder / "Profiles"; }
std::filesystem::path macroFolder(const std::filesystem::path& dataFolder) { return dataFolder / "Macros"; }
std::filesystem::path appRulesPath(const std::filesystem::path& dataFolder) {
    return dataFolder / "ApplicationRules.txt";
}
std::filesystem::path updaterLogPath(const std::filesystem::path& dataFolder) {
    return dataFolder / "Log" / "PEMLALog.log";
}

} // namespace tira::io
