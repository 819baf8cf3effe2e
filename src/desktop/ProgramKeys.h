#pragma once
// The names under which the two programs hold their single-instance locks. The updater
// asks whether the configuration program runs by its key, not by window titles (which
// Wayland does not show to other programs).

#include <QString>

#include <filesystem>

namespace tira::desktop {

// The configuration program serves one data folder: one instance per user and folder.
QString configurationProgramKey(const std::filesystem::path& dataFolder);
// The firmware updater: one instance per user.
QString updaterKey();

} // namespace tira::desktop
