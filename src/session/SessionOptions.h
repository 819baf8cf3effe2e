#pragma once
// The options every program of the suite takes, from its command line, and the
// data folder they name:
//   --device auto|hid|sim[:STATE_FILE]  the mouse (also from $TIRA_DEVICE)
//   --clock real|virtual                virtual makes the virtual mouse's pauses instant
//   --trace FILE                        every report the virtual mouse sees, as JSON lines
//   --data-dir DIR                      the data folder (profiles, macros, the log)

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tira::session {

struct SessionOptions {
    std::string device;         // auto | hid | sim[:STATE_FILE]; empty: $TIRA_DEVICE, else auto
    std::string clock = "real"; // real | virtual (the virtual mouse only)
    std::optional<std::filesystem::path> trace;
    std::optional<std::filesystem::path> dataDir;
};

// Removes the first "NAME VALUE" from `words`, wherever it stands; nullopt when it
// is absent. A NAME with nothing after it is removed too and sets `missingValue`.
std::optional<std::string> takeOption(std::vector<std::string>& words, std::string_view name, bool& missingValue);

// Removes every FLAG from `words`; true when it was there.
bool takeFlag(std::vector<std::string>& words, std::string_view flag);

// Takes the four options out of `words` (the rest is the program's own) into
// `options`. False, with "--clock needs a value" or the like in `error`, when one
// lacks its value. Values are checked when the session opens.
bool takeSessionOptions(std::vector<std::string>& words, SessionOptions& options, std::string& error);

// The data folder: --data-dir, else the user's; nullopt, with the reason in
// `error`, when neither is known or --data-dir names something that is not a folder.
std::optional<std::filesystem::path> resolveDataFolder(const SessionOptions& options, std::string& error);

} // namespace tira::session
