#pragma once
// The command groups of tiractl; each returns an exit status.

#include "cli/Cli.h"

namespace tira::cli {

int RunProfileCommand(Args& args, const GlobalOptions& options);
int RunMacroCommand(Args& args, const GlobalOptions& options);
int RunMouseCommand(const std::string& command, Args& args, const GlobalOptions& options);
int RunSimCommand(Args& args, const GlobalOptions& options);
int RunFirmwareCommand(Args& args, const GlobalOptions& options);

// The data folder: --data-dir, else the user's; nullopt (with a message) when neither is known.
std::optional<std::filesystem::path> ResolveDataFolder(const GlobalOptions& options);

} // namespace tira::cli
