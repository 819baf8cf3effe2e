/*
 * Builds the lock names: the configuration key joins a fixed first line with the resolved data
 * folder; the updater's key is fixed.
 */
#include "desktop/ProgramKeys.h"

#include <system_error>

namespace tira::desktop {

QString configurationProgramKey(const std::filesystem::path& dataFolder) {
    std::error_code ec;
    // Resolved so that two spellings of one folder share a key; on error, the path as given.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(dataFolder, ec);
    return QStringLiteral("ULVARO TIRA Config\n") + QString::fromStdString((ec ? dataFolder : canonical).string());
}

QString updaterKey() { return QStringLiteral("TIRA_Firmware_Upadter"); }

} // namespace tira::desktop
