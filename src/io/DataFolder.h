#pragma once
// Where the configuration program keeps its state for the user.

#include <filesystem>
#include <optional>

namespace tira::io {

// The user's application-data folder followed by Ulvaro/TIRA: $XDG_DATA_HOME/Ulvaro/TIRA,
// or ~/.local/share/Ulvaro/TIRA when XDG_DATA_HOME is unset or not absolute, on Linux
// (nullopt when neither it nor HOME gives an absolute path); the roaming application
// data folder followed by Ulvaro\TIRA on Windows.
std::optional<std::filesystem::path> dataFolder();

// Folders and files inside the data folder.
std::filesystem::path profilesFolder(const std::filesystem::path& dataFolder);
std::filesystem::path macroFolder(const std::filesystem::path& dataFolder);
std::filesystem::path updaterLogPath(const std::filesystem::path& dataFolder);
// Which application switches the mouse to which profile (focus/RulesFile.h).
std::filesystem::path appRulesPath(const std::filesystem::path& dataFolder);
// The language both windowed programs show their texts in.
std::filesystem::path languageSettingsPath(const std::filesystem::path& dataFolder);

} // namespace tira::io
