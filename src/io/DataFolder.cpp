#include "io/DataFolder.h"

#include <cstdlib>

namespace tira {

namespace {
std::optional<std::filesystem::path> absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}
} // namespace

std::optional<std::filesystem::path> DataFolder() {
    if (auto base = absoluteFromEnvironment("XDG_DATA_HOME")) return *base / "Ulvaro" / "TIRA";
    if (auto home = absoluteFromEnvironment("HOME")) return *home / ".local" / "share" / "Ulvaro" / "TIRA";
    return std::nullopt;
}

std::filesystem::path ProfilesFolder(const std::filesystem::path& dataFolder) { return dataFolder / "Profiles"; }
std::filesystem::path MacroFolder(const std::filesystem::path& dataFolder) { return dataFolder / "Macros"; }
std::filesystem::path UpdaterLogPath(const std::filesystem::path& dataFolder) {
    return dataFolder / "Log" / "PEMLALog.log";
}

} // namespace tira
