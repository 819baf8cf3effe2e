/*
 * Builds the per-user data folder's path and the paths of the folders and files inside it.
 * dataFolder gives nullopt when the platform finds no application-data folder; each other function
 * only appends fixed names to the folder it is handed and never touches the disk.
 */
#include "io/DataFolder.h"

#include "platform/FileSystem.h"

namespace tira::io {

std::optional<std::filesystem::path> dataFolder() {
    if (auto base = platform::applicationDataFolder()) return *base / "Ulvaro" / "TIRA";
    return std::nullopt;
}

std::filesystem::path profilesFolder(const std::filesystem::path& dataFolder) { return dataFolder / "Profiles"; }
std::filesystem::path macroFolder(const std::filesystem::path& dataFolder) { return dataFolder / "Macros"; }
std::filesystem::path appRulesPath(const std::filesystem::path& dataFolder) {
    return dataFolder / "ApplicationRules.txt";
}
std::filesystem::path languageSettingsPath(const std::filesystem::path& dataFolder) {
    return dataFolder / "Language.ini";
}
std::filesystem::path updaterLogPath(const std::filesystem::path& dataFolder) {
    return dataFolder / "Log" / "PEMLALog.log";
}

} // namespace tira::io
