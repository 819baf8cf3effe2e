/*
 * Finds data shipped with a program, preferring a copy beside the executable over the installed
 * data folder. The relative path to that folder comes from TIRA_INSTALLED_DATA_FROM_BIN, which
 * defaults to ../share/tira.
 */
#include "io/ProgramData.h"

#include <system_error>

#ifndef TIRA_INSTALLED_DATA_FROM_BIN
#define TIRA_INSTALLED_DATA_FROM_BIN "../share/tira"
#endif

namespace tira::io {

std::filesystem::path installedDataFolder(const std::filesystem::path& programFolder) {
    return (programFolder / TIRA_INSTALLED_DATA_FROM_BIN).lexically_normal();
}

std::filesystem::path findProgramData(const std::filesystem::path& programFolder, const std::filesystem::path& name) {
    const std::filesystem::path beside = programFolder / name;
    std::error_code ignored;
    // An error while checking counts as absent, and the next place is tried.
    if (std::filesystem::exists(beside, ignored)) return beside;
    std::filesystem::path installed = installedDataFolder(programFolder) / name;
    if (std::filesystem::exists(installed, ignored)) return installed;
    return beside;
}

} // namespace tira::io
