#pragma once
// The updater's own version: its window's label (control 1007) and --version.

namespace tira::updater_gui {

inline constexpr const char* kUpdaterVersion = "2.02";
inline constexpr const char* kUpdaterVersionLabel = "V2.02";

} // namespace tira::updater_gui
