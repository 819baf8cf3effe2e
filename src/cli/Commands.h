#pragma once
// The command groups of tiractl; each returns an exit status.

#include <memory>

#include "cli/Cli.h"
#include "session/DeviceSession.h"

namespace tira::cli {

int RunProfileCommand(Args& args, const GlobalOptions& options);
int RunMacroCommand(Args& args, const GlobalOptions& options);
int RunMouseCommand(const std::string& command, Args& args, const GlobalOptions& options);
int RunSimCommand(Args& args, const GlobalOptions& options);
int RunFirmwareCommand(Args& args, const GlobalOptions& options);

// The data folder: --data-dir, else the user's; nullopt (with a message) when neither is known.
std::optional<std::filesystem::path> ResolveDataFolder(const GlobalOptions& options);

// The device session for a command, or null after saying why; `status` is then the
// exit status: usage for wrong options, failed for a device or state file that failed.
std::unique_ptr<session::DeviceSession> OpenSession(const GlobalOptions& options,
                                                    const std::filesystem::path& dataFolder, int& status);

} // namespace tira::cli
