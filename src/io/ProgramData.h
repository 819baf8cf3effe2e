#pragma once
// Where a program finds the data it ships with (skin folders, fonts, the updater's
// package). In the build tree it lies beside the executable; installed, it lies in the
// data directory, found relative to the executable (bin/ -> share/tira/), so a program
// installed under any prefix finds its own data and no environment variable is needed.

#include <filesystem>
#include <string_view>

namespace tira::io {

// The installed data directory as seen from the executable's folder ("../share/tira"
// for the usual layout; the build sets it from its install directories).
std::filesystem::path installedDataFolder(const std::filesystem::path& programFolder);

// `name` beside the program when it is there, else in the installed data directory
// when it is there; when neither exists, the place beside the program (so a message
// about it names the folder the build would use).
std::filesystem::path findProgramData(const std::filesystem::path& programFolder, const std::filesystem::path& name);

} // namespace tira::io
