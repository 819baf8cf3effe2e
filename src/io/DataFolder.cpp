#include "io/DataFolder.h"

#include "platform/FileSystem.h"

namespace tira {

std::optional<std::filesystem::path> DataFolder() {
    if (auto base = os::ApplicationDataFolder()) return *base / "Ulvaro" / "TIRA";
    return std::nullopt;
}

std::filesystem::path ProfilesFolder(const std::filesystem::path& dataFolder) { return dataFolder / "Profiles"; }
std::filesystem::path MacroFolder(const std::filesystem::path& dataFolder) { return dataFolder / "Macros"; }
std::filesystem::path UpdaterLogPath(const std::filesystem::path& dataFolder) {
    return dataFolder / "Log" / "PEMLALog.log";
}

} // namespace tira
