#pragma once
// The command groups of tiractl; each returns an exit status.

#include <memory>

#include "cli/Cli.h"
#include "io/FileIo.h"
#include "session/DeviceSession.h"

namespace tira::cli {

int runProfileCommand(Args& args, const GlobalOptions& options);
int runMacroCommand(Args& args, const GlobalOptions& options);
int runMouseCommand(const std::string& command, Args& args, const GlobalOptions& options);
int runSimCommand(Args& args, const GlobalOptions& options);
int runFirmwareCommand(Args& args, const GlobalOptions& options);
int runAppCommand(Args& args, const GlobalOptions& options);

// A profile number, 1 to 5; nullopt after saying what is wrong with `text`.
std::optional<long> profileNumber(const std::string& text);

// The data folder: --data-dir, else the user's; nullopt (with a message) when neither is known.
std::optional<std::filesystem::path> resolveDataFolder(const GlobalOptions& options);
// For commands that need the data folder only for the virtual mouse's state file: the
// folder when one is known, nullopt (silently) when not; false (with a message) only
// for a --data-dir that cannot be one.
bool optionalDataFolder(const GlobalOptions& options, std::optional<std::filesystem::path>& folder);

// Whether a command says that it acts on the virtual mouse (the sim commands do not:
// they drive nothing else).
enum class VirtualNotice { Say, Quiet };

// The device session for a command, or null after saying why; `status` is then the
// exit status: usage for wrong options, failed for a device or state file that failed.
// A session on the virtual mouse says so once on standard error (unless Quiet), so a
// user never takes it for the real one and --json output stays clean.
std::unique_ptr<session::DeviceSession> openSession(const GlobalOptions& options,
                                                    const std::optional<std::filesystem::path>& dataFolder, int& status,
                                                    VirtualNotice notice = VirtualNotice::Say);

} // namespace tira::cli
